#pragma once
// The persistent web downloader: fetches an address over the platform's HTTP client and hands
// the body to a callback, with a progress report once a frame while the transfer runs. Bodies
// that are empty or hold "<!DOCTYPE" anywhere (an error or portal page in place of the content)
// are refused. Time-outs, redirects and the size cap are the platform client's.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace platform {
class HttpClient;
}

// The body of a finished download.
struct DownloadResult {
    std::string bytes;

    const std::string& data() const { return bytes; }
    const std::string& text() const { return bytes; }
};

class Downloader : public engine::Behaviour {
public:
    using ProgressCallback = std::function<void(float)>;
    // Null when the download failed or was refused.
    using ResultCallback = std::function<void(const DownloadResult*)>;
    using Form = std::vector<std::pair<std::string, std::string>>;

    static constexpr const char* kObjectName = "Downloader";
    static inline engine::Ref<Downloader> Instance;

    // Start-up hook: makes the persistent downloader once.
    static void CreateInstance();

    // None, and no callback, when no downloader lives. `maxBytes` 0 keeps the client's cap.
    static engine::Coroutine Download(const std::string& url, ProgressCallback onProcess, ResultCallback callBack,
                                      std::size_t maxBytes = 0);
    // Posts the form; the callback gets true when the request ended with an error, false when it
    // succeeded.
    static engine::Coroutine Upload(const std::string& url, const Form& form, std::function<void(bool)> callback = {});

    // The client to send through; empty takes the bound platform services' client.
    platform::HttpClient* http = nullptr;

    void Awake() override;

private:
    struct Transfer;
    platform::HttpClient* Client() const;
    engine::Routine IEDownload(std::shared_ptr<Transfer> transfer, ProgressCallback onProcess, ResultCallback callBack);
    engine::Routine IEUpload(std::shared_ptr<Transfer> transfer, std::function<void(bool)> callback);
    std::shared_ptr<Transfer> Start(const std::string& url, std::size_t maxBytes, const std::string* form);

    bool duplicate_ = false;
};
