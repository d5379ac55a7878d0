/*
 * Runs HTTP requests side by side on one libcurl multi handle, which moves on once a frame in the
 * input phase. `Send` stores a transfer and either starts it or marks it as failed; `Poll` drops
 * those whose owner is gone, lets libcurl work and then hands the finished ones to their
 * callbacks. Early failures take the same way as real answers, so no callback runs inside `Send`.
 * `Fetch` wraps this for routines.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/text/Strings.h"

namespace engine {
namespace {

constexpr size_t kMaxBodyBytes = 16 << 20;

// libcurl passes an element size of 1 and then the number of bytes, so the first size can be
// ignored.
size_t ReceiveBody(char* data, size_t, size_t size, void* response) {
    std::string& body = static_cast<HttpResponse*>(response)->body;
    // Taking fewer bytes than were offered makes libcurl end the transfer with a write error,
    // which `OutcomeOf` turns into a data processing error. A body of exactly 16 MiB still fits.
    if (body.size() + size > kMaxBodyBytes) return 0;
    body.append(data, size);
    return size;
}

HttpHeaders ReceivedHeaders(CURL* easy) {
    HttpHeaders headers;
    // The strings belong to the easy handle, so they are copied while the transfer still holds it.
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy, CURLH_HEADER, -1, header));) {
        headers.emplace_back(header->name, header->value);
    }
    return headers;
}

HttpOutcome OutcomeOf(CURLcode result, long status) {
    // These two concern the body and not the connection, so they are sorted out before the general
    // failure below.
    if (result == CURLE_BAD_CONTENT_ENCODING || result == CURLE_WRITE_ERROR) return HttpOutcome::DataProcessingError;
    if (result != CURLE_OK) return HttpOutcome::ConnectionError;
    return status >= 400 ? HttpOutcome::ProtocolError : HttpOutcome::Success;
}

/// A line break would start another header.
std::string HeaderLine(const std::string& name, const std::string& value) {
    // libcurl reads `Name:` with nothing after it as an order to leave that header out; `Name;`
    // sends it with an empty value.
    std::string line = value.empty() ? name + ";" : name + ": " + value;
    std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
    return line;
}

}  // namespace

struct HttpClient::Transfer {
    Owner owner;
    Callback onAnswer;
    HttpResponse response;
    bool isFinished = false;
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;

    ~Transfer() {
        // The handle has to leave the multi handle before it is cleaned up, and the header list is
        // freed last because the handle refers to it. A transfer that never started has only nulls
        // here, which libcurl accepts.
        if (easy) curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    void Start(CURLM* driver, const HttpRequest& request, float timeoutSeconds) {
        multi = driver;
        easy = curl_easy_init();
        SetRequest(request);
        // Rounded up, since 0 would mean no limit to libcurl: 0.0004 seconds becomes 1
        // millisecond.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(std::ceil(timeoutSeconds * 1000)));
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Never wait for a name look-up that hangs.
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, ReceiveBody);
        // libcurl keeps this address and `this` until the end, so a transfer must not move in
        // memory. The client holds each by pointer, which lets its list grow.
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &response);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        // A handle that was not added never reports that it is done, so the failure is recorded
        // here.
        if (curl_multi_add_handle(multi, easy) != CURLM_OK) FailAtOnce("the request could not be started");
    }

    void SetRequest(const HttpRequest& request) {
        for (const auto& [name, value] : request.headers) {
            headers = curl_slist_append(headers, HeaderLine(name, value).c_str());
        }
        headers = curl_slist_append(headers, "Expect:");  // Send the body without asking first.
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        if (!request.body) return;
        // The size goes first, because the copy below relies on it; otherwise the body would end
        // at its first zero byte. The copy lets the caller's request go away once `Send` returns.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, long(request.body->size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body->c_str());
    }

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = int(status);
        response.outcome = OutcomeOf(result, status);
        response.headers = ReceivedHeaders(easy);
        if (result != CURLE_OK) response.error = curl_easy_strerror(result);
        if (response.outcome == HttpOutcome::ProtocolError) response.error = fmt::format("HTTP status {}", status);
        // A 302 keeps the outcome `Success` but also fills in `error`, so the two have to be read
        // together.
        if (response.outcome == HttpOutcome::Success && status >= 300)
            response.error = fmt::format("The server answered {} (a redirect, which is not followed)", status);
        isFinished = true;
    }

    // Outcome and status keep their defaults, a connection error and 0, and the next `Poll`
    // delivers them.
    void FailAtOnce(std::string_view reason) {
        response.error = reason;
        isFinished = true;
    }
};

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const auto& [headerName, value] : headers) {
        if (EqualsIgnoreCase(headerName, name)) return value;
    }
    return std::nullopt;
}

HttpClient& HttpClient::Instance() { return App().Service<HttpClient>(); }

HttpClient::HttpClient() {
    App().On(Phase::Input).Subscribe(this, [this] { Poll(); });
}

// Stands here because `Transfer` is complete only in this file. The transfers are declared after
// `multi`, so they are destroyed first, while the handle they detach from still exists.
HttpClient::~HttpClient() = default;

void HttpClient::Send(Owner owner, const HttpRequest& request, Callback onAnswer) {
    Transfer& transfer = *transfers.emplace_back(new Transfer{owner, std::move(onAnswer)});
    const std::string url = ToLower(request.url);
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        return transfer.FailAtOnce("no web address is set");
    // Made by the first request that has a usable address, so `Poll` may find none while only
    // failed transfers wait.
    if (!multi) multi = {curl_multi_init(), curl_multi_cleanup};
    transfer.Start(multi.get(), request, request.timeoutSeconds > 0 ? request.timeoutSeconds : defaultTimeoutSeconds);
}

void HttpClient::Poll() {
    // Comes before libcurl works: destroying a transfer detaches its handle, so no message can
    // lead to one that is gone.
    std::erase_if(transfers, [](const auto& transfer) { return !transfer->owner.IsAlive(); });
    if (transfers.empty()) return;
    if (multi) MarkFinished();

    // Taken out first, since a callback may send again.
    std::vector<std::unique_ptr<Transfer>> finished;
    for (auto& transfer : transfers) {
        if (transfer->isFinished) finished.push_back(std::move(transfer));
    }
    std::erase(transfers, nullptr);
    for (const auto& transfer : finished) {
        // The owner is asked again, since an earlier callback in this loop may have destroyed it.
        if (transfer->owner.IsAlive() && transfer->onAnswer) Guard([&] { transfer->onAnswer(transfer->response); });
    }
}

void HttpClient::MarkFinished() {
    int remaining = 0;
    curl_multi_perform(multi.get(), &remaining);
    // The handles stay attached while messages are read, since removing one would invalidate its
    // message. They are detached when the transfer is destroyed.
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &remaining)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (message->msg == CURLMSG_DONE) transfer->Finish(message->data.result);
    }
}

Routine Fetch(HttpRequest request, HttpResponse& response) {
    // Lives in the routine's frame. If the routine is stopped, this owner goes with it, so the
    // callback never writes to the locals it refers to.
    const Lifetime waiting;
    bool isAnswered = false;
    HttpClient::Instance().Send(waiting, request, [&](const HttpResponse& answer) {
        response = answer;
        isAnswered = true;
    });
    while (!isAnswered) co_await NextFrame();
}

}  // namespace engine
