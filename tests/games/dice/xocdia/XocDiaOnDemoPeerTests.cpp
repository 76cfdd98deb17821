#include "tests/games/dice/xocdia/XocDiaFixture.h"

#include "core/net/CommandMessage.h"
#include "tests/lobby/DemoPeerSignIn.h"
#include "tools/demopeer/DemoPeer.h"

#include <gmock/gmock.h>

#include <optional>

namespace {

using namespace xocdiatest;

// The Xóc Đĩa round that the demo peer of `make run` plays at its Xóc Đĩa tables, on the real table: what the
// peer sends is what the table reads. The peer keeps its own pace (seconds between its pushes).
class XocDiaOnDemoPeerTests : public XocDiaFixture {
protected:
    XocDiaOnDemoPeerTests() {
        peer.emplace(demopeer::Scenario::Load(CASINO_MAIN_ROAD_SCENARIO), loopback::ServerOptions{});
        core::GameClient& client = lobbytest::SignInOnDemoPeer(*peer, driver);
        core::SessionState::UserName = "khach_demo";
        // Into the game and its first zone, as the table list goes.
        for (const char* place : {"xocdia", "0"}) {
            core::CommandMessage enter("ENTER_CHILD_PLACE");
            enter.WriteHeader();
            enter.WriteAsciiString(place);
            enter.WriteUnicodeString("");
            enter.WriteByte(0);
            client.Send(std::move(enter));
        }
    }
    ~XocDiaOnDemoPeerTests() override { core::NetworkHub::DropClient(); }

    std::optional<demopeer::DemoPeer> peer;
};

TEST_F(XocDiaOnDemoPeerTests, TheMainRoadsRoundRunsFromThePauseToTheSummary) {
    LoadOverlayInLobby();
    driver.LoadScene(kRoot);
    auto& table = Controller();
    ASSERT_TRUE(Until([&] { return table.PlayerCount() == 4; }));
    EXPECT_EQ(Nick(3), "nhacai_vip");
    EXPECT_EQ(Nick(2), "lanchi_hn");
    EXPECT_EQ(Nick(4), "TuanKiet");
    EXPECT_EQ(driver.Text("XocDia/Even"), "Chẵn 5");
    // A seat's player, as the peer's profile names him.
    driver.Click(Seat(2, "Avatar"));
    ASSERT_TRUE(Until([&] { return driver.IsActive("LoadingControl/SmallInfoPanel"); }));
    EXPECT_EQ(driver.Text("LoadingControl/SmallInfoPanel/Name"), "lanchi_hn");
    shell::LoadingControl::instance->closeSmallInfo(true);

    ASSERT_TRUE(Until([&] { return Status() == "Nhà cái chuẩn bị xóc"; }));
    ASSERT_TRUE(Until([&] { return table.isShaking; }));
    ASSERT_TRUE(Until([&] { return Status() == "Hãy chọn cửa để đặt"; }));
    driver.Click(GateButton(1));
    ASSERT_TRUE(Until([&] { return driver.Text(Gate(1, "Own")) == "1000"; }));

    // The side bet lanchi_hn offers: accepted, it is marked beside her seat.
    ASSERT_TRUE(Until([&] { return driver.IsActive("XocDia/SideBetOffer"); }));
    EXPECT_EQ(driver.Text("XocDia/SideBetOffer/Text"), "lanchi_hn cược biên LẺ 2000 Gold");
    driver.Click("XocDia/SideBetOffer/ButtonAccept");
    ASSERT_TRUE(Until([&] { return driver.Text("XocDia/SideBets/Mark2/Text") == "Cược LẺ\n2000 Gold"; }));

    ASSERT_TRUE(Until([&] { return Status() == "Nhà cái bán lẻ"; }));
    ASSERT_TRUE(Until([&] { return driver.Text(Seat(4, "Bought")) == "MUA LẺ"; }));
    ASSERT_TRUE(Until([&] { return Status() == "Mở bát"; }));
    ASSERT_TRUE(Until([&] { return driver.Text(Seat(4, "Money")) == "+9000"; }));
    EXPECT_EQ(driver.Text(Seat(2, "Money")), "-5000");
    EXPECT_EQ(driver.Sprite(GateButton(1)), "xocdia_gate_lit");
    ASSERT_TRUE(Until([&] { return !table.matchRunning; }));
}

} // namespace
