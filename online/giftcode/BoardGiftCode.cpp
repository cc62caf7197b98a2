/*
 * Takes the gift-code box from typed text to granted gold and gems. GetCode tries the text as the
 * access code, then for the backup prefix, and last as a gift code, which needs a connection and a
 * player id. Claim chains two requests, reading the record and then writing the player's entry,
 * and Grant runs only when that write succeeded. The callbacks hold the address of the context
 * from Online, so it must outlive the requests.
 */
#include "online/giftcode/BoardGiftCode.h"

#include "core/loading/LoadingManager.h"
#include "core/rewards/EffectManager.h"
#include "core/state/GameDatas.h"
#include "core/tables/GameSettings.h"
#include "core/ui/GameNotice.h"
#include "engine/ui/InputField.h"
#include "online/cloud/GameCloud.h"
#include "online/database/OnlinePath.h"
#include "online/giftcode/DeveloperAccess.h"
#include "online/giftcode/GiftCodeAPI.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

// A whole decimal amount in [0, kMaxAmount]; none for anything else.
std::optional<int> Amount(const std::string& text) {
    int value = 0;
    // from_chars accepts no leading space or plus sign, and the end check refuses leftovers: "50"
    // gives 50, while "50x" stops at the x and gives none.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < 0 || value > BoardGiftCode::kMaxAmount) return std::nullopt;
    return value;
}

// Adds in 64 bits and caps the sum, so a balance near the limit stops there: 2,147,483,000 plus
// 1,000 gives 2,147,483,647.
int Raised(int balance, int amount) {
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{balance} + amount, std::numeric_limits<int>::max()));
}

}  // namespace

std::string BoardGiftCode::id() const { return Online().PlayerId(); }

void BoardGiftCode::OnBegin() {
    if (engine::InputField* field = inputField.Get()) field->SetText("");
}

void BoardGiftCode::GetCode() {
    const std::string text = inputField ? inputField->text() : std::string();
    if (DeveloperAccess::IsAccessCode(text)) {
        GameSettings::SetValue(true);
        LoadingManager::Reload();
        return;
    }
    std::string rest;
    // If the code were K, "K_p1" would leave "p1" in rest, and "K_" alone would leave it empty,
    // which ends without a notice.
    if (DeveloperAccess::StripBackupPrefix(text, rest)) {
        if (rest.empty()) return;
        OnlineContext& ctx = Online();
        // A text that can't be an id gets the same notice as a failed restore, with no request
        // started.
        if (!OnlinePath::IsPlayerId(rest)) {
            GameNotice::PushNotice("No data backup!");
            return;
        }
        ctx.ShowProcess(true);
        OnlineContext* c = &ctx;
        GameCloud::RecoverFrom(rest, [c](bool restored) {
            c->ShowProcess(false);
            if (!restored) GameNotice::PushNotice("No data backup!");
        }, ctx);
        return;
    }
    // The id becomes the key of the claim entry, so without one there is nothing to record the
    // claim under.
    if (!Online().Online() || id().empty()) {
        GameNotice::PushNotice("No internet connection!");
        return;
    }
    Claim(text);
}

void BoardGiftCode::Claim(const std::string& code) {
    engine::Ref<BoardGiftCode> self(*this);
    OnlineContext& ctx = Online();
    OnlineContext* c = &ctx;
    GiftCodeAPI::Get(code, [self, c, code](std::optional<GiftCode> record) {
        if (!record) return GameNotice::PushNotice("Gift code not available.");
        // Read once, so the check for an earlier claim and the write that follows use the same id.
        const std::string player = c->PlayerId();
        if (record->received.find(player) != record->received.end())
            return GameNotice::PushNotice("You have already received!");
        // With max 100, a player is let through while 99 have claimed and refused at 100; a max of
        // 0 refuses everyone.
        if (static_cast<std::int64_t>(record->received.size()) >= record->max)
            return GameNotice::PushNotice("Gift code has expired.");
        // The claim goes to the code that was looked up, whatever the record calls itself.
        GiftCodeAPI::InsertId(code, player, [self, record = std::move(*record)](bool claimed) {
            if (!claimed) return GameNotice::PushNotice("Have something errors!");
            // The gifts are the device's: a board gone meanwhile still grants them, unseen.
            BoardGiftCode* board = self.Get();
            Grant(record, board ? &board->transform() : nullptr);
        }, *c);
    }, ctx);
}

void BoardGiftCode::Grant(const GiftCode& record, const engine::Transform* from) {
    for (const GiftCode::Action& action : record.actions) {
        // Read before the key is looked at, so a bad amount under an unknown key ends the granting
        // too.
        const std::optional<int> amount = Amount(action.value);
        // One that does not read ends the granting; what came before stays granted.
        if (!amount) return;
        if (action.key == "gold") {
            GameDatas::SetGold(Raised(GameDatas::Gold(), *amount));
            if (from) EffectManager::GoldPop(*from);
        } else if (action.key == "gem") {
            GameDatas::SetGem(Raised(GameDatas::Gem(), *amount));
            if (from) EffectManager::GemPop(*from);
        }
    }
}
