// The profile board, another player's popup, the country list, the flags and the leaderboard in
// the menu scene as the player meets it, over the game's own client (the embedded database of a
// test service set), the game's downloader and a loopback picture server.
#include "menu/support/MenuFixture.h"
#include "platform/net/LoopbackServer.h"

#include "core/device/DeviceServices.h"
#include "core/device/StreamingAssets.h"
#include "core/tables/DroneDatabase.h"
#include "engine/ui/Button.h"
#include "core/ui/Popup_UIs.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Sprite.h"
#include "engine/ui/InputField.h"
#include "online/arena/ArenaRankUI.h"
#include "online/database/FirebaseDatabaseManager.h"
#include "online/downloader/Downloader.h"
#include "online/flags/NationalAPI.h"
#include "online/flags/NationalFlag.h"
#include "online/leaderboard/Leaderboard.h"
#include "online/profile/Profile.h"
#include "online/profile/ProfileTable.h"
#include "online/user/LocalUser.h"
#include "platform/app/Clipboard.h"
#include "platform/common/ScratchFolder.h"
#include "platform/db/DbClient.h"
#include "platform/files/FileName.h"
#include "platform/files/Files.h"
#include "platform/task/Services.h"

#include <atomic>
#include <map>
#include <mutex>

namespace {

using platform::testing::LoopbackServer;

// A picture of one flat colour that really decodes: four bytes per pixel, so the 4 by 4 default
// takes 64 bytes.
std::string Png(int width = 4, int height = 4) {
    engine::ImagePixels pixels{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 200)};
    return engine::ImageCodec::EncodePng(pixels);
}

// A PNG header that declares a picture of the given size and holds nothing more.
std::string HugeHeader(std::uint32_t side) {
    // The length is given explicitly because the text contains zero bytes, at which a plain C
    // string would end.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // Width and height are written with the highest byte first, as PNG wants them: 100000 becomes
    // 00 01 86 A0. Decoded at four bytes a pixel, such a square would need 40 GB, so a decoder
    // must refuse it by its header.
    for (int k = 0; k < 2; ++k)
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((side >> shift) & 0xFF);
    bytes += std::string("\x08\x06\0\0\0\0\0\0\0", 9);
    return bytes;
}

// Answers GET /<path> with the body set for it (404 for anything else) and counts the requests.
class PictureServer {
public:
    PictureServer()
        : server([this](int fd, const std::atomic<bool>&) {
              // Reads until the blank line that ends the request headers, since one recv may bring
              // just a part of them. A closed connection or an error ends the exchange without an
              // answer.
              std::string request;
              char buffer[2048];
              while (request.find("\r\n\r\n") == std::string::npos) {
                  const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
                  if (n <= 0) return;
                  request.append(buffer, static_cast<std::size_t>(n));
              }
              // The path is what stands between the first two spaces: "GET /fr.png HTTP/1.1" gives
              // "/fr.png".
              const auto start = request.find(' ') + 1;
              const std::string path = request.substr(start, request.find(' ', start) - start);
              std::string body;
              bool found = false;
              {
                  // The maps are shared with the test's thread. The body is copied under the lock,
                  // and sending happens outside it, so a slow client does not block the test.
                  std::lock_guard lock(mutex);
                  ++requests[path];
                  if (auto it = bodies.find(path); it != bodies.end()) body = it->second, found = true;
              }
              const std::string answer = std::string(found ? "HTTP/1.1 200 OK" : "HTTP/1.1 404 Not Found") +
                                         "\r\nContent-Length: " + std::to_string(body.size()) +
                                         "\r\nConnection: close\r\n\r\n" + body;
              ::send(fd, answer.data(), answer.size(), MSG_NOSIGNAL);
          }) {}

    void Serve(const std::string& path, std::string body) {
        std::lock_guard lock(mutex);
        bodies[path] = std::move(body);
    }
    int Requests(const std::string& path) {
        std::lock_guard lock(mutex);
        return requests[path];
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(server.Port()); }

    // The server is declared last because its handler uses the mutex and both maps: they exist
    // before it starts and outlive it.
    std::mutex mutex;
    std::map<std::string, std::string> bodies;
    std::map<std::string, int> requests;
    LoopbackServer server;
};

// Runs the real menu scene over a private service set, so the flags come from the loopback server
// and the records from an embedded database.
class ProfileBoardsTest : public menutest::MenuFixture {
protected:
    // The flag address is a pattern in which {0} is replaced by the country code. Services and
    // database are bound and the static instances cleared before Init and CreateInstance, so both
    // are made anew for each test.
    ProfileBoardsTest()
        : services(platform::Services::ForTests(dir.Path(), {{"flags.url", pictures.Url() + "/{0}.png"}})) {
        DeviceServices::Bind(*services);
        FirebaseDatabaseManager::Bind(services->Database());
        FirebaseDatabaseManager::Instance = nullptr;
        Downloader::Instance = nullptr;
        NationalAPI::ForgetDecoded();
        LocalUser::ResetCache();
        rt.beginFrame.AddListener([this](double realDelta) { services->BeginFrame(realDelta); });
        FirebaseDatabaseManager::Init();
        Downloader::CreateInstance();
        drone.droneID = DroneID::craze;
        drone.icon = "icon_hero_andor";
    }
    // The statics must let go here, as the services they refer to are destroyed right after this
    // body.
    ~ProfileBoardsTest() override {
        FirebaseDatabaseManager::Unbind();
        DeviceServices::Unbind();
        NationalAPI::ForgetDecoded();
        LocalUser::ResetCache();
    }

    // The resource registry is copied, given a drone list that holds just the fixture's drone, and
    // registered again under the same name. It has to follow OpenMenu, which sets the menu up
    // first.
    void Open() {
        OpenMenu();
        ResourcesData registry = *engine::Resources::Load<ResourcesData>("ResourcesData");
        registry.droneDatabases = {&drone};
        engine::Resources::Add("ResourcesData", std::move(registry));
    }

    // Writes at the root and so replaces the whole tree. Frames have to run for the write to
    // finish, because the services are driven by the frame listener. A failure here ends this
    // helper but not the test that called it.
    void Seed(const std::string& json) {
        auto write = services->Database().WriteJsonTask(platform::db::Path::Root(), json);
        ASSERT_TRUE(rt.StepUntil([&] { return write.Done(); }, 300));
    }

    // Looks for the cache file on disk, not for a flag held in memory.
    bool Cached(const char* code) {
        return services->GameFiles().Exists(*platform::FileName::Make(NationalAPI::kFolder, code));
    }

    // Gives null if the object, its flag component or its icon is missing.
    const engine::Sprite* FlagShown(const std::string& path) {
        engine::GameObject* o = engine::ui::Find(path);
        auto* flag = o ? o->GetComponent<NationalFlag>() : nullptr;
        return flag && flag->icon ? flag->icon->sprite() : nullptr;
    }

    // Waits for the flag of the path to settle (its loading mark off).
    bool FlagSettled(const std::string& path) {
        // The object is looked up again on every frame, so a flag that does not exist yet counts
        // as not settled, for up to 600 frames.
        return rt.StepUntil(
            [&] {
                engine::GameObject* o = engine::ui::Find(path);
                auto* flag = o ? o->GetComponent<NationalFlag>() : nullptr;
                return flag && flag->loadingObj && !flag->loadingObj->activeSelf();
            },
            600);
    }

    static constexpr const char* kBoard = "Canvas/Boards/BoardProfile/Panel/ProfileTable";
    static constexpr const char* kPopup = "PopupCanvas/Popups/PopupProfilePlayer";

    // The initialiser of services uses the picture server's address and the folder's path, so both
    // are declared before it.
    PictureServer pictures;
    platform::testing::ScratchFolder dir;
    std::unique_ptr<platform::Services> services;
    DroneDatabase drone;
};

TEST_F(ProfileBoardsTest, TheDownloaderReportsOnceAFrameAndRefusesPagesAndErrors) {
    Open();
    struct Case {
        const char* path;
        std::string body;
        bool ok;
    };
    pictures.Serve("/ok", "flag bytes");
    // A login page served with status 200 is a typical answer of a captive portal. It must count
    // as a failure although the transfer succeeded.
    pictures.Serve("/page", "<html>\n<!DOCTYPE html><p>portal</p>");
    pictures.Serve("/empty", "");
    for (const Case& c : {Case{"/ok", "flag bytes", true}, Case{"/page", "", false}, Case{"/empty", "", false},
                          Case{"/missing", "", false}}) {
        SCOPED_TRACE(c.path);
        int reports = 0, answers = 0;
        std::optional<std::string> got;
        Downloader::Download(pictures.Url() + c.path, [&](float) { ++reports; }, [&](const DownloadResult* r) {
            ++answers;
            if (r) got = r->text();
        });
        // Progress is reported once inside the call, and the result has to wait for a frame.
        EXPECT_EQ(reports, 1);
        EXPECT_EQ(answers, 0);
        // Done before the next frame: that frame brings the result and no further report.
        for (int wait = 0; wait < 200 && pictures.Requests(c.path) == 0; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The loop above ends once the request has reached the server; this pause lets the answer
        // travel back, so that the single step finds the download complete.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        rt.Step(1);
        EXPECT_EQ(reports, 1);
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(got.has_value(), c.ok);
        if (c.ok) {
            EXPECT_EQ(*got, c.body);
        }
    }

    int first = 0, second = 0;
    // The wrong kind of answer adds 100, so a sum of 1 proves one answer of the right kind. Both
    // downloads run at the same time and must not swap their results.
    Downloader::Download(pictures.Url() + "/ok", {}, [&](const DownloadResult* r) { first += r ? 1 : 100; });
    Downloader::Download(pictures.Url() + "/missing", {}, [&](const DownloadResult* r) { second += r ? 100 : 1; });
    rt.StepUntil([&] { return first && second; }, 1000);
    // A few more frames, in which a second callback would show.
    rt.Step(5);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

// Bytes that are no picture must not reach the cache, or the country would show a broken flag on
// later runs as well.
TEST_F(ProfileBoardsTest, FlagsAreCachedOnlyOnceTheyDecode) {
    Open();
    const engine::Sprite* fallback = NationalAPI::GetIconDefault();
    ASSERT_NE(fallback, nullptr);
    struct Case {
        CountryCode country;
        const char *code, *path;
        std::string body;
    };
    const std::string png = Png();
    // A web page, a PNG cut in half, a header declaring an enormous picture, and 600 KB of text.
    // Each gives the default flag, recognised by its address, and leaves no cache file.
    for (const Case& c : {Case{CountryCode::DE, "DE", "/de.png", "<!DOCTYPE html><p>login</p>"},
                          Case{CountryCode::IT, "IT", "/it.png", png.substr(0, png.size() / 2)},
                          Case{CountryCode::ES, "ES", "/es.png", HugeHeader(100000)},
                          Case{CountryCode::JP, "JP", "/jp.png", std::string(600 << 10, 'x')}}) {
        SCOPED_TRACE(c.code);
        pictures.Serve(c.path, c.body);
        const engine::Sprite* got = nullptr;
        NationalAPI::GetIcon(c.country, [&](const engine::Sprite* s) { got = s; });
        ASSERT_TRUE(rt.StepUntil([&] { return got != nullptr; }, 1000));
        EXPECT_EQ(got, fallback);
        EXPECT_FALSE(Cached(c.code));
    }

    // The address takes the lower-case code, the cache file the upper-case one.
    pictures.Serve("/fr.png", png);
    const engine::Sprite* france = nullptr;
    NationalAPI::GetIcon(CountryCode::FR, [&](const engine::Sprite* s) { france = s; });
    ASSERT_TRUE(rt.StepUntil([&] { return france != nullptr; }, 1000));
    EXPECT_NE(france, fallback);
    // Sprites measure 100 pixels to the unit, so the 4 pixel picture is 0.04 wide.
    EXPECT_EQ(france->size().x * 100, 4);
    EXPECT_TRUE(Cached("FR"));

    // A later run: the cached flag shows in the same call, without a request.
    NationalAPI::ForgetDecoded();
    const engine::Sprite* again = nullptr;
    NationalAPI::GetIcon(CountryCode::FR, [&](const engine::Sprite* s) { again = s; });
    EXPECT_NE(again, nullptr);
    EXPECT_NE(again, fallback);
    // Still the single request of the first download.
    EXPECT_EQ(pictures.Requests("/fr.png"), 1);

    // A cache file that does not decode is removed and fetched again.
    ASSERT_TRUE(StreamingAssets::SaveDatas(NationalAPI::kFolder, "GB", "<!DOCTYPE html>"));
    pictures.Serve("/gb.png", Png(8, 8));
    const engine::Sprite* britain = nullptr;
    NationalAPI::GetIcon(CountryCode::GB, [&](const engine::Sprite* s) { britain = s; });
    ASSERT_TRUE(rt.StepUntil([&] { return britain != nullptr; }, 1000));
    EXPECT_NE(britain, fallback);
    // The cache now holds the new 8 by 8 picture in place of the page.
    EXPECT_EQ(*StreamingAssets::LoadDatas(NationalAPI::kFolder, "GB"), Png(8, 8));

    // None and numbers the table does not know are the default flag, with no request.
    for (CountryCode c : {CountryCode::none, static_cast<CountryCode>(250), static_cast<CountryCode>(-3)}) {
        // No frame runs in this loop, so the default flag has to arrive inside the call.
        const engine::Sprite* shown = nullptr;
        NationalAPI::GetIcon(c, [&](const engine::Sprite* s) { shown = s; });
        EXPECT_EQ(shown, fallback);
    }
    // A number outside the table has no address, so there is nothing to request.
    EXPECT_FALSE(NationalAPI::Address(static_cast<CountryCode>(250)));
}

TEST_F(ProfileBoardsTest, TheOwnBoardEditsTheNameAndFollowsTheCountryList) {
    // Only the French flag can be fetched. The German one set below gets a 404, and its loading
    // mark must still go off.
    pictures.Serve("/fr.png", Png());
    GameDatas::SetPlayerName("Ann");
    GameDatas::SetNational(CountryCode::DE);
    Open();
    Tap("Canvas/Header/ButtonProfile");
    ASSERT_TRUE(Shown("Canvas/Boards/BoardProfile"));
    ASSERT_TRUE(FlagSettled(std::string(kBoard) + "/Flag"));
    auto* field = engine::ui::Find(std::string(kBoard) + "/Name")->GetComponent<engine::InputField>();
    EXPECT_EQ(field->text(), "Ann");
    // An empty field is not stored, so the player keeps the last valid name; a single letter is
    // enough.
    field->SetText("");
    EXPECT_EQ(GameDatas::playerName(), "Ann");
    field->SetText("A");
    EXPECT_EQ(GameDatas::playerName(), "A");

    // The list, none first; choosing an entry stores it and the open board's flag follows.
    Tap(std::string(kBoard) + "/Flag");
    ASSERT_TRUE(Shown("PopupCanvas/Popups/NationalPopup"));
    // The list gets 80 frames to fill before its entries are counted.
    rt.Step(80);
    auto* list = engine::ui::Find("PopupCanvas/Popups/NationalPopup")->GetComponent<NationalPopup>();
    ASSERT_GE(list->itemStruct.objs.size(), 77u);
    EXPECT_EQ(list->itemStruct.objs[0]->GetComponent<NationalItem>()->countryCode, CountryCode::none);
    // This goes through the button, as a tap would, and closes the popup. France is chosen
    // afterwards by calling Select on its entry directly.
    list->itemStruct.objs[0]->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(static_cast<int>(GameDatas::national()), 0);
    EXPECT_FALSE(Shown("PopupCanvas/Popups/NationalPopup"));
    // The entries stand in the order of the country numbers, so the number serves as the index;
    // the next assertion confirms it.
    NationalItem* france = list->itemStruct.objs[static_cast<int>(CountryCode::FR)]->GetComponent<NationalItem>();
    ASSERT_EQ(france->countryCode, CountryCode::FR);
    france->Select();
    ASSERT_TRUE(FlagSettled(std::string(kBoard) + "/Flag"));
    EXPECT_NE(FlagShown(std::string(kBoard) + "/Flag"), NationalAPI::GetIconDefault());

    // An empty hero list: every hero locked, no levels.
    auto* table = engine::ui::Find(kBoard)->GetComponent<ProfileTable>();
    // Carries the own id but no heroes. The table must still show a cell for each hero in the game
    // and clear whatever it showed before.
    Profile empty;
    empty.id = LocalUser::instance().id();
    table->Setup(empty);
    ASSERT_EQ(table->heroStruct.objs.size(), heroes.size());
    for (auto& cell : table->heroStruct.objs) {
        auto* item = cell->GetComponent<CharacterProfileItem>();
        EXPECT_TRUE(item->lockedObj->activeSelf());
        EXPECT_EQ(item->levelText->text(), "");
    }

    // Copying puts the bare id on the clipboard and tells the player so.
    table->CopyID();
    EXPECT_EQ(services->Clip().Text(), LocalUser::instance().id());
    EXPECT_TRUE(Shown("PopupCanvas/Popups/NoticePopup"));
    EXPECT_EQ(Text("PopupCanvas/Popups/NoticePopup"), Say("notice_coppied_id"));
}

TEST_F(ProfileBoardsTest, AnotherPlayersPopupShowsTheRecordAndTheirRankOrCloses) {
    const std::string other = std::string(32, 'b');
    // The record lists hero 3 at level 12 and a hero 99 that is in no table. The arena pointer
    // claims rank 40, beyond the last rank. Profile and pointer are separate nodes, so they are
    // read separately.
    Seed(R"({"Profile":{")" + other + R"(":{"id":")" + other +
         R"(","playerName":"Bo","level":7,"heroes":[{"Item1":3,"Item2":12},{"Item1":99,"Item2":5}]},)"
         R"("junk":{"id":"junk"}},"ArenaVer3":{"playerDatas":{")" + other + R"(":{"id":")" + other +
         R"(","rank":40,"room":2}}}})");
    Open();
    auto* popup = Popup_UIs::OpenPopup<PopupProfilePlayer>("PopupProfilePlayer");
    ASSERT_NE(popup, nullptr);
    popup->Setup(other);
    ProfileTable* table = popup->table.Get();
    // The id in the table changes once the profile has arrived. The rank is still 1 then, because
    // the arena pointer comes later.
    ASSERT_TRUE(rt.StepUntil([&] { return table->id == other; }, 300));
    EXPECT_EQ(table->rank->rank(), 1);
    EXPECT_EQ(table->levelText->text(), "Level 7");
    // hero3 at its level; the hero no table has is not shown.
    ASSERT_EQ(table->heroStruct.objs.size(), heroes.size());
    // Cells follow the hero numbers from 1, so hero 3 is at index 2.
    auto* third = table->heroStruct.objs[2]->GetComponent<CharacterProfileItem>();
    EXPECT_EQ(third->levelText->text(), "Lv.12");
    EXPECT_FALSE(third->lockedObj->activeSelf());
    // The pointer's rank, clamped to the arena's ranks.
    ASSERT_TRUE(rt.StepUntil([&] { return table->rank->rank() != 1; }, 300));
    EXPECT_EQ(table->rank->rank(), 10);

    // A well-formed id with no record, one containing a slash, and one that is too short to be a
    // player's. In each case the popup must close by itself and not stay open empty.
    for (const std::string& id : {std::string(32, 'c'), std::string("junk/x"), std::string("x")}) {
        SCOPED_TRACE(id);
        popup = Popup_UIs::OpenPopup<PopupProfilePlayer>("PopupProfilePlayer");
        popup->Setup(id);
        rt.Step(30);
        EXPECT_FALSE(Shown(kPopup));
    }
}

TEST_F(ProfileBoardsTest, TheLeaderboardRanksRowsOneAFrameAndPinsTheViewer) {
    // The viewer's record is stored under the viewer's own id, so the id is needed before the tree
    // can be written.
    const std::string own = [] {
        LocalUser::ResetCache();
        return LocalUser::instance().id();
    }();
    std::string tree = R"({"Profile":{)";
    auto entry = [](const std::string& id, const std::string& name, int stage) {
        return "\"" + id + "\":{\"id\":\"" + id + "\",\"playerName\":\"" + name + "\",\"stageUnlocked\":" +
               std::to_string(stage) + "}";
    };
    // P1 to P7 have stages 10 to 70, Big has 5 and the viewer 65. The order is P7, the viewer, P6
    // down to P1, then Big: nine rows.
    for (int n = 1; n <= 7; ++n) tree += entry(std::string(31, 'a') + std::to_string(n), "P" + std::to_string(n), 10 * n) + ",";
    tree += entry(std::string(32, 'e'), "<size=500%>Big", 5) + "," + entry(own, "Me", 65) + "}}";
    Seed(tree);
    // Differs from the published 65 on purpose: ranked by stage 1 the viewer would be last.
    GameDatas::SetStageCurrent(1);
    Open();
    Tap("Canvas/MenuBar/ButtonRanking");
    Tap("Canvas/Tabs/TabRanking/ButtonLeaderboard");
    const char* board = "Canvas/Boards/BoardLeaderboard/Panel";
    auto* generator = engine::ui::Find(board)->GetComponent<LeaderboardGenerator>();
    // Waits for the first rows, then checks that one frame adds exactly one. Building the list
    // gradually spreads its cost over the frames.
    ASSERT_TRUE(rt.StepUntil([&] { return !generator->generateStruct.objs.empty(); }, 300));
    const std::size_t first = generator->generateStruct.objs.size();
    rt.Step(1);
    EXPECT_EQ(generator->generateStruct.objs.size(), first + 1);
    rt.Step(12);
    ASSERT_EQ(generator->generateStruct.objs.size(), 9u);

    // The published record ranks the viewer (stage 65, second), not the local state (stage 1).
    auto* mine = engine::ui::Find(std::string(board) + "/Mine")->GetComponent<LeaderboardElement>();
    EXPECT_EQ(mine->rankText->text(), "2");
    // Background 2 belongs to second place, even on the viewer's own row; background 0, the mark
    // of the own row, is used below the top three. Other players' rows from fourth place on use
    // background 4.
    EXPECT_TRUE(mine->backgrounds[2]->activeSelf());
    EXPECT_FALSE(mine->backgrounds[0]->activeSelf());
    auto row = [&](int rank) { return generator->generateStruct.objs[rank - 1]->GetComponent<LeaderboardElement>(); };
    EXPECT_EQ(row(1)->nameText->text(), "P7");
    EXPECT_TRUE(row(4)->backgrounds[4]->activeSelf());
    // A name comes from another player and is shown letter by letter. With rich text on, its size
    // tag would blow up the row.
    EXPECT_EQ(row(9)->nameText->text(), "<size=500%>Big");
    EXPECT_FALSE(row(9)->nameText->richText);

    // A row opens the popup with its own record, without a read.
    row(3)->Select();
    ASSERT_TRUE(Shown(kPopup));
    auto* table = engine::ui::Find(kPopup)->GetComponent<PopupProfilePlayer>()->table.Get();
    EXPECT_EQ(table->id, row(3)->profile.id);
    EXPECT_EQ(table->playerNameText->text(), "P6");
}

TEST_F(ProfileBoardsTest, AViewerNeverPublishedIsAddedFromTheLocalStateAndTheOwnRowBelowTheTopThree) {
    std::string tree = R"({"Profile":{)";
    // The stages run from 11 to 18, and no record carries the viewer's id.
    for (int n = 1; n <= 8; ++n)
        tree += std::string(n > 1 ? "," : "") + "\"" + std::string(31, 'a') + std::to_string(n) + "\":{\"id\":\"" +
                std::string(31, 'a') + std::to_string(n) + "\",\"stageUnlocked\":" + std::to_string(10 + n) + "}";
    Seed(tree + "}}");
    // Five records, 14 to 18, are ahead of stage 13, and one is level with it. The viewer
    // therefore comes sixth or seventh, depending on how the tie falls.
    GameDatas::SetStageCurrent(13);
    Open();
    Tap("Canvas/MenuBar/ButtonRanking");
    Tap("Canvas/Tabs/TabRanking/ButtonLeaderboard");
    auto* mine = engine::ui::Find("Canvas/Boards/BoardLeaderboard/Panel/Mine")->GetComponent<LeaderboardElement>();
    // The rank text stays empty until the board has read the records and placed the viewer, so it
    // marks the moment to look.
    ASSERT_TRUE(rt.StepUntil([&] { return !mine->rankText->text().empty(); }, 300));
    // Stages 18 down to 13, then the viewer at 13: seventh or eighth, the tie has no fixed order.
    EXPECT_TRUE(mine->rankText->text() == "6" || mine->rankText->text() == "7") << mine->rankText->text();
    // Below third place the viewer's row takes the own-row background.
    EXPECT_TRUE(mine->backgrounds[0]->activeSelf());
    EXPECT_EQ(mine->profile.stageUnlocked, 13);
}

}  // namespace
