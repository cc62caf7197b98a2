#pragma once
// A gift code's record at "GiftCode/" + code: what it gives, how many players may claim it and
// who already has. A claim is the entry "received/" + player id holding that id.
#include "engine/json/Json.h"

#include <string>
#include <vector>

struct GiftCode {
    struct Action {
        // "gem" or "gold"; other keys give nothing.
        std::string key;
        // A decimal amount.
        std::string value;
    };

    std::string codeId;
    // Granted in list order.
    std::vector<Action> actions;
    int max = 0;
    nlohmann::ordered_map<std::string, std::string> received;
};
ENGINE_RECORD(GiftCode::Action, key, value)
ENGINE_RECORD(GiftCode, codeId, actions, max, received)
