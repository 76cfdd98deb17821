/*
 * Tests the purchase flow of LocalTestStore, which keeps unconfirmed purchases in a file, and of
 * the scripted FakeStorePurchases. A Purchaser listens to the store and writes down each callback
 * as a line of text, so a test compares whole sequences of events. A restart is played by
 * destroying one store and building another on the same path. A purchase leaves the file when the
 * listener answers Complete or confirms it, and until then each new Initialize delivers it again.
 * Further tests damage or replace the file by hand to see what is kept aside.
 */
#include "platform/engine/Log.h"
#include "platform/services/FakeStorePurchases.h"
#include "platform/services/LocalTestStore.h"
#include "platform/services/PendingPurchaseFile.h"
#include "tests/platform/store/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

using services::LocalTestStore;
using services::ProcessingResult;
using services::PurchaseFailure;
using services::PurchaseReceipt;
using testing::ElementsAre;

// The text of a JSON string member, as the game's receipt reader takes it out (enough for the receipts here).
std::string StringMember(const std::string& json, const std::string& key) {
    // The pattern includes the quotes and the colon, so it matches only compact JSON whose value
    // is a string. Members of a nested document are not found from outside, because their quotes
    // are still escaped there; the caller unwraps one level at a time.
    size_t at = json.find("\"" + key + "\":\"");
    if (at == std::string::npos) {
        // A marker instead of an empty string makes a failed comparison name the key that was not
        // there.
        return "<missing " + key + ">";
    }
    std::string value;
    // The value starts key.size() + 4 characters after the match, for three quotes and a colon:
    // "Store":" is 5 + 4 = 9 long. An escaped quote is consumed together with its backslash below,
    // so it does not end the loop.
    for (size_t i = at + key.size() + 4; i < json.size() && json[i] != '"'; ++i) {
        if (json[i] == '\\' && i + 1 < json.size()) {
            char e = json[++i];
            // Only \n and \t turn into another character. A quote, slash or backslash stands for
            // itself once its own backslash is dropped.
            value.push_back(e == 'n' ? '\n' : e == 't' ? '\t' : e);
        } else {
            value.push_back(json[i]);
        }
    }
    return value;
}

// A listener that records what it is told and answers as the test has set it up. The store keeps
// calling it after Initialize, so it is declared before the store and outlives it, except where a
// test destroys it on purpose.
class Purchaser : public services::StoreListener {
public:
    // Pending is the default, so a purchase stays on the store's list unless the test confirms it
    // or changes this.
    ProcessingResult answer = ProcessingResult::Pending;
    services::StorePurchases* confirmInside = nullptr; // confirms from inside ProcessPurchase, as the shop does
    std::vector<std::string> events;
    std::vector<PurchaseReceipt> receipts;

    void OnInitializeFailed(services::InitializationFailure reason) override {
        events.push_back(std::string("init failed ") + services::ToString(reason));
    }
    ProcessingResult ProcessPurchase(const PurchaseReceipt& purchase) override {
        events.push_back("process " + purchase.productId);
        receipts.push_back(purchase);
        // The confirmation arrives while the store is still waiting for the answer, which may be
        // Pending. The store must not put the purchase back on its list afterwards.
        if (confirmInside) {
            confirmInside->ConfirmPendingPurchase(purchase.productId);
        }
        return answer;
    }
    void OnPurchaseFailed(const std::string& productId, PurchaseFailure reason) override {
        events.push_back("failed " + productId + " " + services::ToString(reason));
    }
    void OnInitialized() override { events.push_back("initialized"); }
};

class StorePurchasesTests : public testing::Test {
protected:
    // Declared before file, whose initialiser asks it for a path; members are built in the order
    // of declaration.
    storetest::TempFolder folder;
    std::string file = folder.File("data/test-store-pending.txt");
    std::vector<services::ProductDefinition> products{{"gold.small"}, {"gold.big"}};

    StorePurchasesTests() { engine::Log::SetQuiet(true); }
    ~StorePurchasesTests() override { engine::Log::SetQuiet(false); }

    // One run of the client: a fresh store on the same file, initialised.
    std::unique_ptr<LocalTestStore> Run(Purchaser& purchaser) {
        auto store = std::make_unique<LocalTestStore>(file, "casino-client");
        store->Initialize(purchaser, products);
        return store;
    }
};

TEST_F(StorePurchasesTests, APurchaseCarriesATestReceiptInTheShapeTheShopReads) {
    Purchaser purchaser;
    auto store = Run(purchaser);
    // A raw string, so \t is a backslash and a letter, not a tab. It has to come back unchanged
    // through every level of escaping.
    const std::string payload = R"({"accountId":"42","accountName":"an\tb","deviceId":"d"})";
    store->Purchase("gold.small", payload);
    ASSERT_THAT(purchaser.events, ElementsAre("initialized", "process gold.small"));

    const PurchaseReceipt& receipt = purchaser.receipts[0];
    EXPECT_THAT(receipt.transactionId, testing::StartsWith("TEST."));
    EXPECT_EQ(StringMember(receipt.receipt, "Store"), "LocalTestStore");
    EXPECT_EQ(StringMember(receipt.receipt, "TransactionID"), receipt.transactionId);
    // The receipt is JSON within JSON: Payload holds a document whose json member holds another,
    // and developerPayload inside that holds the client's text. Each StringMember call removes one
    // level of escapes.
    std::string inner = StringMember(receipt.receipt, "Payload");
    std::string json = StringMember(inner, "json");
    EXPECT_EQ(json, receipt.receiptData);
    EXPECT_EQ(StringMember(inner, "signature"), receipt.signature);
    EXPECT_EQ(receipt.signature.size(), 64u);
    EXPECT_EQ(StringMember(json, "packageName"), "casino-client");
    EXPECT_EQ(StringMember(json, "productId"), "gold.small");
    EXPECT_THAT(StringMember(json, "purchaseToken"), testing::StartsWith("test."));
    EXPECT_EQ(StringMember(json, "developerPayload"), payload);
}

TEST_F(StorePurchasesTests, APendingPurchaseComesBackAfterARestartUntilConfirmed) {
    std::string transaction;
    {
        Purchaser purchaser;
        auto store = Run(purchaser);
        store->Purchase("gold.big", R"({"note":"tab\there, line\nbreak, back\\slash"})");
        // at() throws if no purchase was processed, where an index would read past the end. The id
        // is kept outside the block to compare after the restart.
        transaction = purchaser.receipts.at(0).transactionId;
    } // the client stops before confirming
    {
        Purchaser purchaser;
        auto store = Run(purchaser);
        // The listener hears that the store is ready before the old purchase is delivered again.
        ASSERT_THAT(purchaser.events, ElementsAre("initialized", "process gold.big"));
        // The same id shows that this is the old purchase, not a new one made from the same
        // product.
        EXPECT_EQ(purchaser.receipts[0].transactionId, transaction);
        EXPECT_EQ(StringMember(purchaser.receipts[0].receiptData, "developerPayload"),
                  R"({"note":"tab\there, line\nbreak, back\\slash"})");
        // Another of the same product waits until this one is confirmed.
        store->Purchase("gold.big", "");
        EXPECT_EQ(purchaser.events.back(), "failed gold.big ExistingPurchasePending");
        store->ConfirmPendingPurchase("gold.big");
        EXPECT_TRUE(store->PendingPurchases().empty());
    }
    Purchaser purchaser;
    auto store = Run(purchaser);
    EXPECT_THAT(purchaser.events, ElementsAre("initialized"));
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / "data")) {
        EXPECT_EQ(entry.path().filename(), "test-store-pending.txt"); // no temporary file left behind
    }
}

TEST_F(StorePurchasesTests, PurchasesConfirmedDuringProcessingOrCompletedAreNotKept) {
    {
        Purchaser purchaser;
        auto store = Run(purchaser);
        // Set only after Run, since there is no store to point to before. The first purchase is
        // thus confirmed from inside with the answer Pending; the second, with the pointer
        // cleared, is closed by the answer Complete alone.
        purchaser.confirmInside = store.get();
        store->Purchase("gold.small", "");
        purchaser.confirmInside = nullptr;
        purchaser.answer = ProcessingResult::Complete;
        store->Purchase("gold.big", "");
        EXPECT_TRUE(store->PendingPurchases().empty());
    }
    Purchaser purchaser;
    auto store = Run(purchaser);
    // The list in memory was empty already. The second run shows that neither purchase stayed in
    // the file.
    EXPECT_THAT(purchaser.events, ElementsAre("initialized"));
}

TEST_F(StorePurchasesTests, PurchasesThatCannotBeMadeFailWithTheReason) {
    Purchaser purchaser;
    LocalTestStore store(file);
    store.Purchase("gold.small", ""); // before Initialize: no listener yet, nothing to tell
    store.Initialize(purchaser, products);
    store.Purchase("gold.huge", "");
    // The early purchase of gold.small appears nowhere, so it was dropped and not saved up for
    // Initialize.
    EXPECT_THAT(purchaser.events, ElementsAre("initialized", "failed gold.huge ProductUnavailable"));

    // A store that cannot record the purchase refuses it rather than lose it later.
    std::ofstream(folder.File("blocker")) << "a file where a folder should be";
    LocalTestStore blocked(folder.File("blocker/pending.txt"));
    Purchaser other;
    blocked.Initialize(other, products);
    blocked.Purchase("gold.small", "");
    // There is no "process" event: the purchase has to be recorded before the listener sees it, or
    // the client could hand out goods for something the store then forgets.
    EXPECT_THAT(other.events, ElementsAre("initialized", "failed gold.small Unknown"));
}

TEST_F(StorePurchasesTests, ADamagedFileIsKeptAsideAndItsGoodLinesRead) {
    {
        Purchaser purchaser;
        // The store is a temporary and is gone at the end of this statement, before the file is
        // changed by hand. The default answer leaves one good line in it.
        Run(purchaser)->Purchase("gold.small", "");
    }
    // Appending keeps the header and the good line. The first addition has no tab-separated fields
    // and the second has an escape, \q, that the reader must refuse.
    std::ofstream(file, std::ios::app) << "half a line without tabs\nbad\\qescape\tx\ty\tz\n";
    Purchaser purchaser;
    auto store = Run(purchaser);
    EXPECT_THAT(purchaser.events, ElementsAre("initialized", "process gold.small"));
    EXPECT_TRUE(std::filesystem::is_regular_file(file + ".damaged"));
}

std::string FirstLine(const std::string& path) {
    // A file that cannot be opened gives an empty string, so a missing file shows up as a failed
    // comparison.
    std::ifstream in(path);
    std::string first;
    std::getline(in, first);
    return first;
}

// A list in another format (a newer client's, say) is neither read nor written over: it moves aside whole, and
// nothing kept aside, from this run or an earlier one, is ever replaced by what comes later.
TEST_F(StorePurchasesTests, AFileOfAnotherFormatIsKeptAsideAndNoKeptFileIsWrittenOver) {
    // An output stream does not create missing folders, and no store has run yet to make this one.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::ofstream(file) << "casino-test-store-pending 2\nsome\tnewer\tlist\n";
    {
        Purchaser purchaser;
        auto store = Run(purchaser);
        EXPECT_TRUE(store->PendingPurchases().empty());
        store->Purchase("gold.small", ""); // saves a list of its own
    }
    EXPECT_EQ(FirstLine(file + ".unknown"), "casino-test-store-pending 2");
    EXPECT_EQ(FirstLine(file), services::PendingPurchaseFile::kHeader);

    // Building a store is enough to read the file and move a damaged one aside, so these blocks
    // need no listener and no Initialize.
    std::ofstream(file, std::ios::app) << "a damaged line\n";
    { LocalTestStore damaged(file); }
    // The file must have been written afresh with its header after the first damage. Otherwise
    // this line would come first and the file would count as another format, not as damaged.
    std::ofstream(file, std::ios::app) << "another damaged line\n";
    { LocalTestStore again(file); }
    // Opened without append, so the text replaces the whole list, header included. This goes aside
    // as unknown, which is why no third damaged file is expected.
    std::ofstream(file) << "yet another format\n";
    {
        Purchaser purchaser;
        Run(purchaser)->Purchase("gold.big", "");
    }
    EXPECT_EQ(FirstLine(file + ".unknown"), "casino-test-store-pending 2");
    EXPECT_EQ(FirstLine(file + ".unknown.2"), "yet another format");
    EXPECT_TRUE(std::filesystem::is_regular_file(file + ".damaged"));
    EXPECT_TRUE(std::filesystem::is_regular_file(file + ".damaged.2"));
    EXPECT_FALSE(std::filesystem::exists(file + ".damaged.3"));
}

TEST_F(StorePurchasesTests, AListenerThatIsGoneIsNotCalled) {
    LocalTestStore store(file);
    // Held by pointer so that it can be destroyed while the store lives on.
    auto purchaser = std::make_unique<Purchaser>();
    store.Initialize(*purchaser, products);
    purchaser.reset();
    store.Purchase("gold.small", "");
    // The purchase itself goes through without a listener. The next Initialize, on the same store
    // and with no restart, delivers it.
    EXPECT_EQ(store.PendingPurchases().size(), 1u); // kept for the next listener
    Purchaser next;
    store.Initialize(next, products);
    EXPECT_THAT(next.events, ElementsAre("initialized", "process gold.small"));
}

TEST_F(StorePurchasesTests, TheFakeRecordsCallsAndPlaysScriptedFailures) {
    services::FakeStorePurchases fake;
    Purchaser purchaser;
    fake.initFailure = services::InitializationFailure::NoProductsAvailable;
    fake.Initialize(purchaser, products);
    EXPECT_FALSE(fake.IsInitialized());
    // The scripted start-up failure is cleared by hand before the second try.
    fake.initFailure.reset();
    fake.Initialize(purchaser, products);
    fake.unavailable = {"gold.big"};
    fake.Purchase("gold.big", "");
    // Lasts for one purchase: the next one, of the same product, goes through without clearing it.
    fake.purchaseFailure = PurchaseFailure::UserCancelled;
    fake.Purchase("gold.small", "");
    // Lets a test hand the listener a receipt it cannot parse, while the purchase around it stays
    // normal.
    fake.receiptText = [](const PurchaseReceipt&) { return std::string("not json"); };
    fake.Purchase("gold.small", "");
    fake.ConfirmPendingPurchase("gold.small");

    // Calls are recorded whether or not they succeed, so the failed start and both failed
    // purchases are listed here as well.
    EXPECT_THAT(fake.calls,
                ElementsAre("initialize gold.small,gold.big", "initialize gold.small,gold.big", "purchase gold.big",
                            "purchase gold.small", "purchase gold.small", "confirm gold.small"));
    EXPECT_THAT(purchaser.events,
                ElementsAre("init failed NoProductsAvailable", "initialized", "failed gold.big ProductUnavailable",
                            "failed gold.small UserCancelled", "process gold.small"));
    EXPECT_EQ(purchaser.receipts.back().receipt, "not json");
    EXPECT_TRUE(fake.PendingPurchases().empty());
}

} // namespace
