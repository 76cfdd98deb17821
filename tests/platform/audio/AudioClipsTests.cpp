/*
 * Checks how clip lengths are read from wave and Ogg Vorbis data, and how named clips are loaded
 * from a folder. The helpers build small sound images byte by byte, so sizes, rates and cuts can
 * be chosen per case. The length tests hand those bytes straight to the parsers, while the clip
 * tests write files to a temporary folder and load them by name. Names without a usable file still
 * give a clip, marked as a placeholder.
 */
#include "platform/audio/AudioClips.h"
#include "platform/audio/SoundFileLength.h"
#include "platform/engine/Log.h"
#include "tests/platform/store/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace {

// Appends the low bytes of the value, lowest first, as both formats store numbers. PutLe(out,
// 8000, 4) writes 40 1f 00 00, since 8000 is 0x1f40.
void PutLe(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}

// A PCM wave image: 16-bit stereo at `rate`, with `dataBytes` declared and `heldBytes` actually present.
std::string Wave(uint32_t rate, uint32_t dataBytes, uint32_t heldBytes, uint16_t blockAlign = 4) {
    std::string out = "RIFF";
    PutLe(out, 36 + dataBytes, 4);
    out += "WAVE";
    out += "LIST";
    PutLe(out, 3, 4); // an odd-sized chunk before the format, padded to 4 bytes
    out += "abc";
    out.push_back('\0');
    out += "fmt ";
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);
    PutLe(out, 2, 2);
    PutLe(out, rate, 4);
    // Bytes per second. At 8000 Hz and 4 bytes per frame this is 32000, so 32000 data bytes last
    // one second.
    PutLe(out, rate * blockAlign, 4);
    PutLe(out, blockAlign, 2);
    PutLe(out, 16, 2);
    out += "data";
    PutLe(out, dataBytes, 4);
    // May be shorter than the declared size, which is how a truncated file is made.
    out += std::string(heldBytes, '\0');
    return out;
}

// Builds a page with a single segment: a 28-byte header, then the body. The segment length is one
// byte and 255 would mean that the packet continues, so bodies must stay below 255 bytes.
std::string OggPage(uint64_t granule, std::string body) {
    std::string page = "OggS";
    page.push_back('\0');
    page.push_back('\2');
    PutLe(page, granule, 8);
    PutLe(page, 1, 4); // serial
    PutLe(page, 0, 4); // sequence
    PutLe(page, 0, 4); // checksum, not checked
    page.push_back('\1');
    page.push_back(static_cast<char>(body.size()));
    return page + body;
}

std::string VorbisId(uint32_t rate) {
    // The explicit length keeps exactly the type byte and the six letters. The sample rate then
    // lands at offset 12, after the version and the channel count.
    std::string id("\x01vorbis", 7);
    PutLe(id, 0, 4);
    id.push_back('\2');
    PutLe(id, rate, 4);
    id += std::string(13, '\0');
    return id;
}

TEST(SoundFileLengthTests, WaveLengthComesFromTheFormatAndDataChunks) {
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<double> length;
    };
    // Whole: 32000 / (8000 * 4) = 1.0 s. Truncated: the 8000 bytes present count, not the 32000
    // declared, giving 0.25 s. The cut at 48 ends right after the format chunk: 12 bytes of RIFF
    // header, 12 of LIST and 24 of format.
    const Case cases[] = {
        {"whole", Wave(8000, 32000, 32000), 1.0},
        {"truncated plays what it holds", Wave(8000, 32000, 8000), 0.25},
        {"zero block align", Wave(8000, 32000, 32000, 0), std::nullopt},
        {"no data chunk", Wave(8000, 0, 0).substr(0, 48), std::nullopt},
        {"short", std::string("RIFF\0\0", 6), std::nullopt},
        {"not a wave", std::string(64, 'x'), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(audio::WaveLength(c.bytes, c.bytes.size()), c.length) << c.name;
    }
}

TEST(SoundFileLengthTests, OggLengthIsTheLastGranuleOverTheSampleRate) {
    std::string first = OggPage(0, VorbisId(44100));
    std::string middle = OggPage(44100, std::string(20, 'a'));
    std::string last = OggPage(88200, std::string(20, 'b'));
    // A granule with all bits set marks a page on which no packet ends. It carries no position, so
    // the length must come from the page before it: 88200 / 44100 = 2.0 s.
    std::string noPacketEnds = OggPage(UINT64_MAX, std::string(5, 'c'));
    EXPECT_EQ(audio::OggVorbisLength(first + middle + last, {}), 2.0);
    EXPECT_EQ(audio::OggVorbisLength(first + middle + last + noPacketEnds, {}), 2.0);
    // The second argument carries the end of the file. Twenty bytes are less than a page header,
    // so the middle page decides: 44100 / 44100 = 1.0 s.
    EXPECT_EQ(audio::OggVorbisLength(first, middle + last.substr(0, 20)), 1.0); // a cut page header is skipped
    EXPECT_EQ(audio::OggVorbisLength(OggPage(0, "\x01opus"), {}), std::nullopt);
    // Thirty bytes hold the page header and two bytes of the packet, so the sample rate is out of
    // reach.
    EXPECT_EQ(audio::OggVorbisLength(first.substr(0, 30), {}), std::nullopt);
}

// The sounds folder and the loaded clips are static state shared by the whole process, so the
// destructor resets both. Otherwise a later test could get a clip from this one or look in a
// deleted folder.
class AudioClipsTests : public testing::Test {
protected:
    storetest::TempFolder folder;

    AudioClipsTests() { audio::AudioClips::SetSoundsFolder(folder.Path().string()); }
    ~AudioClipsTests() override {
        audio::AudioClips::Clear();
        audio::AudioClips::SetSoundsFolder({});
    }

    void Write(const std::string& name, const std::string& bytes) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before a test loads it.
        std::ofstream(folder.File(name), std::ios::binary) << bytes;
    }
};

TEST_F(AudioClipsTests, AFileUnderTheSoundsFolderGivesTheClipItsLength) {
    Write("ClickButton.wav", Wave(8000, 16000, 16000));
    auto clip = audio::AudioClips::Load("ClickButton");
    EXPECT_EQ(clip->Length(), 0.5);
    EXPECT_EQ(clip->File(), folder.File("ClickButton.wav"));
    EXPECT_FALSE(clip->IsPlaceholder());
    EXPECT_EQ(audio::AudioClips::Load("ClickButton"), clip); // loaded once
}

TEST_F(AudioClipsTests, AClipWithoutAFileIsAPlaceholder) {
    audio::AudioClips::RegisterPlaceholder("BigWin", 3.5, 440);
    auto registered = audio::AudioClips::Load("BigWin");
    EXPECT_TRUE(registered->IsPlaceholder());
    EXPECT_EQ(registered->Length(), 3.5);
    EXPECT_EQ(registered->ToneHz(), 440);
    // Neither a file nor a registration exists for this name, so the one-second default applies.
    EXPECT_EQ(audio::AudioClips::Load("Spin")->Length(), 1.0);

    engine::LogCapture log;
    engine::Log::SetQuiet(true);
    // The file is found but its content is no sound, so loading logs the problem and falls back to
    // a placeholder.
    Write("Broken.wav", "RIFF-not-really");
    EXPECT_TRUE(audio::AudioClips::Load("Broken")->IsPlaceholder());
    engine::Log::SetQuiet(false);
    EXPECT_TRUE(log.Contains("cannot read the length"));
}

TEST_F(AudioClipsTests, NamesThatLeaveTheFolderAreRefused) {
    Write("inside.wav", Wave(8000, 8000, 8000));
    engine::LogCapture log;
    engine::Log::SetQuiet(true);
    // Covers an empty name, an absolute path, two kinds of parent step, a control character and a
    // backslash. A refused name still loads as a placeholder, so the caller gets a clip to work
    // with.
    for (const char* name : {"", "/etc/passwd", "../inside.wav", "a/../../x", "tab\there", "back\\slash"}) {
        EXPECT_FALSE(audio::AudioClips::IsSafeName(name)) << name;
        EXPECT_TRUE(audio::AudioClips::Load(name)->IsPlaceholder()) << name;
    }
    engine::Log::SetQuiet(false);
    EXPECT_TRUE(audio::AudioClips::IsSafeName("Music/Lobby.ogg"));
    EXPECT_TRUE(log.Contains("refused the clip name"));
}

} // namespace
