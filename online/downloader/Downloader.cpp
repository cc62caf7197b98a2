/*
 * Sends one HTTP request per call and waits for it in a coroutine. The static entry points find
 * the living instance, Start sends the request and returns a shared Transfer, and the client's
 * completion callback fills in its result. IEDownload and IEUpload look for that result frame by
 * frame, then judge it and call back once. A missing client becomes a ready-made refused result,
 * so the routines report it the same way as a failed request.
 */
#include "online/downloader/Downloader.h"

#include <optional>

#include "core/device/DeviceServices.h"
#include "core/startup/PersistentInstance.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/sequence/Waits.h"
#include "platform/net/HttpClient.h"
#include "platform/task/Services.h"

namespace {

constexpr const char* kRefusedMarker = "<!DOCTYPE";

// Percent-encodes keys and values byte by byte. A space (0x20) gives hex[2] and hex[0], so the
// pair "q", "a b" becomes q=a%20b. A UTF-8 character comes out as one escape for each of its
// bytes.
std::string FormEncode(const Downloader::Form& form) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    auto put = [&](const std::string& text) {
        for (const char ch : text) {
            // Unsigned, so a byte from 0x80 up shifts down to an index of 8 to 15; a negative char
            // would index outside the table.
            const auto c = static_cast<unsigned char>(ch);
            if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
                c == '.' || c == '~') {
                out += static_cast<char>(c);
            } else {
                out += '%';
                out += hex[c >> 4];
                out += hex[c & 15];
            }
        }
    };
    for (const auto& [key, value] : form) {
        if (!out.empty()) out += '&';
        put(key);
        out += '=';
        put(value);
    }
    return out;
}

}  // namespace

struct Downloader::Transfer {
    std::string url;
    platform::HttpClient* client = nullptr;
    platform::RequestId request = 0;
    std::optional<platform::HttpResult> result;

    bool Done() const { return result.has_value(); }
    float Progress() const {
        if (!client || request == 0) return 0.0f;
        const platform::HttpProgress p = client->ProgressOf(request);
        // Without a known total there is nothing to divide by, so progress stays 0. Otherwise 50
        // of 200 bytes gives 0.25, and a count past the total is held at 1.
        if (p.total <= 0) return 0.0f;
        return std::min(1.0f, static_cast<float>(p.received) / static_cast<float>(p.total));
    }
    bool Failed() const {
        // A result that has not come yet also counts as failed, so this is meaningful only after
        // Done. A 404 that arrives with status Ok still fails, on its code.
        return !result || result->status != platform::HttpStatus::Ok || result->code < 200 || result->code >= 300;
    }
};

void Downloader::CreateInstance() {
    if (Instance) return;
    engine::GameObject::Create(kObjectName).AddComponent<Downloader>();
}

void Downloader::Awake() { duplicate_ = !ClaimPersistentInstance(Instance, *this); }

platform::HttpClient* Downloader::Client() const {
    if (http) return http;
    platform::Services* services = DeviceServices::Get();
    return services ? &services->Http() : nullptr;
}

std::shared_ptr<Downloader::Transfer> Downloader::Start(const std::string& url, std::size_t maxBytes,
                                                        const std::string* form) {
    auto transfer = std::make_shared<Transfer>();
    transfer->url = url;
    transfer->client = Client();
    if (!transfer->client) {
        engine::LogWarningOnce("downloader-unbound", "Downloader: no HTTP client bound; every download fails");
        transfer->result = platform::HttpResult{.status = platform::HttpStatus::Refused, .detail = "no client"};
        return transfer;
    }
    platform::HttpRequest request{.url = url};
    if (maxBytes > 0) request.maxBytes = maxBytes;
    // Weak, so a pending callback in the client does not keep the transfer alive: once the waiting
    // routine has let go of it, a late answer is dropped.
    std::weak_ptr<Transfer> weak = transfer;
    auto done = [weak](platform::HttpResult r) {
        if (auto t = weak.lock()) t->result = std::move(r);
    };
    transfer->request = form ? transfer->client->Post(std::move(request), *form, "application/x-www-form-urlencoded",
                                                      std::move(done))
                             : transfer->client->Get(std::move(request), std::move(done));
    return transfer;
}

engine::Coroutine Downloader::Download(const std::string& url, ProgressCallback onProcess, ResultCallback callBack,
                                       std::size_t maxBytes) {
    Downloader* self = Instance.Get();
    if (!self) return {};
    // The request is sent here, before the routine takes its first step; the routine only waits
    // for it.
    auto transfer = self->Start(url, maxBytes, nullptr);
    return self->StartCoroutine(self->IEDownload(std::move(transfer), std::move(onProcess), std::move(callBack)));
}

engine::Coroutine Downloader::Upload(const std::string& url, const Form& form, std::function<void(bool)> callback) {
    Downloader* self = Instance.Get();
    if (!self) return {};
    const std::string body = FormEncode(form);
    auto transfer = self->Start(url, 0, &body);
    return self->StartCoroutine(self->IEUpload(std::move(transfer), std::move(callback)));
}

engine::Routine Downloader::IEDownload(std::shared_ptr<Transfer> transfer, ProgressCallback onProcess,
                                       ResultCallback callBack) {
    while (!transfer->Done()) {
        if (onProcess) onProcess(transfer->Progress());
        co_await engine::NextFrame();
    }
    // The reference stays valid because the routine's own parameter keeps the transfer alive.
    const platform::HttpResult& r = *transfer->result;
    if (transfer->Failed()) {
        engine::LogWarning("Downloader: {} failed ({} {}) {}", transfer->url, platform::ToText(r.status), r.code,
                           r.detail);
        if (callBack) callBack(nullptr);
        co_return;
    }
    // Tested after Failed because such a page can arrive with a success code. The marker search is
    // case-sensitive and covers the whole body.
    if (r.body.empty() || r.body.find(kRefusedMarker) != std::string::npos) {
        if (callBack) callBack(nullptr);
        co_return;
    }
    // A local of this routine: the pointer given to the callback is good only during the call, so
    // a caller that needs the bytes later must copy them.
    DownloadResult result{.bytes = r.body};
    if (callBack) callBack(&result);
}

engine::Routine Downloader::IEUpload(std::shared_ptr<Transfer> transfer, std::function<void(bool)> callback) {
    while (!transfer->Done()) co_await engine::NextFrame();
    // The reply's body is not looked at; an upload is judged by status and code alone.
    if (callback) callback(transfer->Failed());
}
