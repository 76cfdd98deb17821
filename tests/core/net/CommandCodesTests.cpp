/*
 * Checks the table that maps command names to 16-bit codes, the text keys made from those codes,
 * and the extra codes added at run time. The fixed table is read through a static call, while
 * lookups and additions go through an instance. Names, codes and keys must each be unique, and a
 * key can clash even where the codes differ, so additions are checked for all three.
 */
#include "core/net/CommandCodes.h"

#include "platform/engine/Log.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

TEST(CommandCodes, TableHasTheProtocolsEntriesWithUniqueNamesCodesAndKeys) {
    const auto table = core::CommandCodes::Table();
    // The exact size makes an entry added or dropped by accident show up; change it together with
    // the table.
    EXPECT_EQ(table.size(), 190u);
    std::set<std::string_view> names;
    std::set<std::uint16_t> codes;
    std::set<std::string> keys;
    for (const core::CommandCode& entry : table) {
        // insert returns false in second when the value is already in the set, so a duplicate is
        // reported by its own name or code.
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
        EXPECT_TRUE(codes.insert(entry.code).second) << entry.code;
        EXPECT_TRUE(keys.insert(core::CommandCodes::KeyOf(entry.code)).second) << entry.code;
        EXPECT_GE(entry.code, 300);
        EXPECT_LE(entry.code, 1127);
    }
}

TEST(CommandCodes, EveryEntryIsFoundByNameAndByCode) {
    const core::CommandCodes codes;
    for (const core::CommandCode& entry : core::CommandCodes::Table()) {
        EXPECT_EQ(codes.CodeNumberOf(entry.name), entry.code) << entry.name;
        EXPECT_EQ(codes.CodeOf(entry.name), std::to_string(entry.code)) << entry.name;
        EXPECT_EQ(codes.NameOf(entry.code), entry.name) << entry.code;
    }
}

TEST(CommandCodes, LookupsOfNamesAndCodesOutsideTheTable) {
    const core::CommandCodes codes;
    EXPECT_EQ(codes.CodeOf("LOGIN"), "302");
    EXPECT_EQ(codes.CodeOf("DT.CANCEL"), "1127");
    EXPECT_EQ(codes.CodeOf("TAIXIU.BET"), "908");
    // Names match exactly, with case and spaces counting. An unknown name gives "0" or 0 and an
    // unknown code an empty name; no lookup throws.
    EXPECT_EQ(codes.CodeOf("login"), "0");
    EXPECT_EQ(codes.CodeOf("LOGIN "), "0");
    EXPECT_EQ(codes.CodeOf(""), "0");
    EXPECT_EQ(codes.CodeOf("CAOTHAP.START"), "0");
    EXPECT_EQ(codes.CodeNumberOf("CAOTHAP.START"), 0);
    // 316 lies within the range of the table but belongs to no command, so being in range does not
    // make a code known.
    EXPECT_EQ(codes.NameOf(316), "");
    EXPECT_EQ(codes.NameOf(0), "");
}

TEST(CommandCodes, KeyIsTheDecimalOfEachByte) {
    // 302 is 0x012E, bytes 1 and 46, joined to "146". There is no padding or separator, so
    // different codes can share a key: 3590 is 0x0E06, bytes 14 and 6, and gives "146" too.
    EXPECT_EQ(core::CommandCodes::KeyOf(302), "146");
    EXPECT_EQ(core::CommandCodes::KeyOf(1127), "4103");
    EXPECT_EQ(core::CommandCodes::KeyOf(0), "00");
    EXPECT_EQ(core::CommandCodes::KeyOf(256), "10");
    EXPECT_EQ(core::CommandCodes::KeyOf(65535), "255255");
}

// One input text with its expected outcome: how many entries are added, what the names then
// resolve to, and one fragment for each refusal logged.
struct ExtraCodesCase {
    const char* what;
    const char* text;
    std::size_t added;
    std::vector<std::pair<const char*, std::uint16_t>> codes; // 0: the name still has no code
    std::vector<const char*> refusals;                        // fragments of the logged errors
};

// Entries are split at semicolons, trimmed and judged one by one, so a refused entry does not stop
// those after it. The first holder of a name, code or key keeps it: 1200 has bytes 4 and 176,
// 10572 has bytes 41 and 76, both make "4176", and so C is refused after A. Values must be decimal
// from 1 to 65535, which rules out 0, 65536, -5 and 0x500.
const std::vector<ExtraCodesCase> kExtraCodesCases = {
    {"empty", "", 0, {}, {}},
    {"two entries", "CAOTHAP.START=1200;EGGY.START=1201", 2, {{"CAOTHAP.START", 1200}, {"EGGY.START", 1201}}, {}},
    {"spaces and empty parts", " ;CAOTHAP.START = 1200 ;; ", 1, {{"CAOTHAP.START", 1200}}, {}},
    {"code of a table entry", "CAOTHAP.START=302", 0, {{"CAOTHAP.START", 0}}, {"the code is that of LOGIN (302)"}},
    {"key of a table entry", "CAOTHAP.START=3590", 0, {{"CAOTHAP.START", 0}}, {"key 146 is that of LOGIN (302)"}},
    {"name of a table entry", "LOGIN=1200", 0, {{"LOGIN", 302}}, {"LOGIN already has a code"}},
    {"same name twice", "EGGY.START=1200;EGGY.START=1201", 1, {{"EGGY.START", 1200}}, {"already has a code"}},
    {"code or key of an earlier extra",
     "A=1200;B=1200;C=10572",
     1,
     {{"A", 1200}, {"B", 0}, {"C", 0}},
     {"\"B=1200\" refused: the code is that of A (1200)", "\"C=10572\" refused: its key 4176 is that of A (1200)"}},
    {"malformed entries keep the rest",
     "NOEQUALS;=1200;BAD NAME=1201;ZERO=0;BIG=65536;NEG=-5;HEX=0x500;EMPTY=;OK=1202",
     1,
     {{"OK", 1202}, {"ZERO", 0}, {"BIG", 0}, {"NEG", 0}, {"HEX", 0}, {"EMPTY", 0}},
     {"NOEQUALS", "\"=1200\"", "BAD NAME", "ZERO=0", "BIG=65536", "NEG=-5", "HEX=0x500", "EMPTY="}},
};

TEST(CommandCodes, ExtraCodesAreAddedWhereTheyCollideWithNothing) {
    engine::Log::SetQuiet(true);
    for (const ExtraCodesCase& c : kExtraCodesCases) {
        engine::LogCapture log;
        // A new instance for each case, so extras from one case cannot collide with those of the
        // next.
        core::CommandCodes codes;
        EXPECT_EQ(codes.AddExtraCodes(c.text), c.added) << c.what;
        for (const auto& [name, code] : c.codes) {
            EXPECT_EQ(codes.CodeNumberOf(name), code) << c.what << ": " << name;
            // 0 stands for no code, so there is nothing to look up in the other direction.
            if (code != 0) {
                EXPECT_EQ(codes.NameOf(code), name) << c.what;
            }
        }
        // Equal counts mean one log line for each refused entry and none for the accepted or empty
        // ones.
        EXPECT_EQ(log.Count("refused"), c.refusals.size()) << c.what << "\n" << log.All();
        for (const char* refusal : c.refusals) {
            EXPECT_TRUE(log.Contains(refusal)) << c.what << ": " << refusal << "\n" << log.All();
        }
    }
    engine::Log::SetQuiet(false);
}

} // namespace
