#pragma once
// How the REST backend reads an HTTP answer once the transport has delivered it: the status code,
// the entity tag and the body. Apart from the transport, so that any bytes can be fed to it.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/db/DbTypes.h"
#include "platform/db/Value.h"

namespace platform::db::rest {

// Answers larger than this are refused; the transfer is aborted when it gets there.
inline constexpr std::size_t kMaxResponseBytes = std::size_t{16} << 20;

struct Answer {
    // Ok: a 2xx whose body is JSON. BadResponse: a 2xx whose body is not, or is over the cap.
    // Denied: 401 or 403. ServerError: any other code, 412 included (the caller knows a lost race).
    DbStatus status = DbStatus::Ok;
    int code = 0;
    std::optional<Value> value;  // the body's canonical value, when it reads
    std::string etag;
    std::string detail;  // why it failed, with the server's own error text; never the body itself
};

Answer ReadAnswer(int code, std::string_view etag, std::string_view body);

// Whether a Content-Length header declares a body over the cap. A header that is not a plain
// decimal number declares nothing; the received bytes are counted against the cap anyway.
bool DeclaresOverCap(std::string_view contentLength, std::size_t cap = kMaxResponseBytes);

// The server's {"error": "..."} text, printable and cut short; empty when there is none.
std::string ServerText(std::string_view body);

}  // namespace platform::db::rest
