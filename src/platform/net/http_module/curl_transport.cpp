#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>
#include <stop_token>

#include "platform/net/http_module/curl_transport.h"

namespace kestrane {
namespace {

constexpr long kConnectTimeout = 15;  // Seconds.
constexpr long kMaxRedirects = 5;
constexpr int kWaitSliceMs = 100;

template <auto cleanup>
struct Cleanup {
    void operator()(auto* handle) const { cleanup(handle); }
};

using EasyHandle = std::unique_ptr<CURL, Cleanup<curl_easy_cleanup>>;
using MultiHandle = std::unique_ptr<CURLM, Cleanup<curl_multi_cleanup>>;
using HeaderList = std::unique_ptr<curl_slist, Cleanup<curl_slist_free_all>>;

HeaderList header_list(const std::vector<HttpHeader>& headers) {
    curl_slist* list = nullptr;
    for (const HttpHeader& header : headers) {
        list = curl_slist_append(list, fmt::format("{}: {}", header.name, header.value).c_str());
    }
    // A header without a value keeps libcurl from adding its own.
    for (const std::string name : {"Content-Type", "Expect", "Accept"}) {
        const auto is_named = [&](const HttpHeader& header) { return header.name == name; };
        if (std::none_of(headers.begin(), headers.end(), is_named)) {
            list = curl_slist_append(list, (name + ':').c_str());
        }
    }
    return HeaderList(list);
}

/// Runs the one transfer of `multi` to its end; nothing if `stop` is asked for first.
std::optional<CURLcode> connect_unless_stopped(CURLM* multi, const std::stop_token& stop) {
    // Wakes the wait at once, from the thread that asks for the stop.
    const std::stop_callback wake(stop, [multi] { curl_multi_wakeup(multi); });
    for (int running = 1; running > 0;) {
        if (stop.stop_requested()) return std::nullopt;
        curl_multi_perform(multi, &running);
        if (running > 0) curl_multi_poll(multi, nullptr, 0, kWaitSliceMs, nullptr);
    }
    int queued = 0;
    const CURLMsg* message = curl_multi_info_read(multi, &queued);
    return message && message->msg == CURLMSG_DONE ? message->data.result : CURLE_COULDNT_CONNECT;
}

class HttpTransport final : public Transport {
public:
    HttpTransport(std::string ca_file, HttpLimits limits) : ca_file_(std::move(ca_file)), limits_(limits) {}

    ~HttpTransport() override {
        while (!transfers_.empty()) abort(transfers_.begin()->first);
    }

    void start(TransferId id, const HttpRequest& request) override {
        Transfer& transfer = transfers_[id];
        transfer.largest_reply = limits_.largest_reply;
        CURL* handle = transfer.handle.get();
        transfer.headers = header_list(request.headers);
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, transfer.headers.get());
        curl_easy_setopt(handle, CURLOPT_PRIVATE, &transfer);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, append_to_body);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
        if (request.method == HttpMethod::post) {
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
        set_route(handle, request);
        curl_multi_add_handle(multi(), handle);
        advance();
    }

    void abort(TransferId id) override {
        if (auto entry = transfers_.extract(id)) curl_multi_remove_handle(multi(), entry.mapped().handle.get());
    }

    void advance() override {
        curl_multi_perform(multi(), &running_);
        int queued = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi(), &queued)) {
            if (message->msg == CURLMSG_DONE) conclude(message->easy_handle, message->data.result);
        }
    }

    void finish_all() override {
        for (advance(); running_ > 0; advance()) curl_multi_poll(multi(), nullptr, 0, kWaitSliceMs, nullptr);
    }

    std::optional<HttpReply> take_reply(TransferId id) override {
        const auto found = transfers_.find(id);
        if (found == transfers_.end() || !found->second.ended) return std::nullopt;
        HttpReply reply = std::move(found->second.reply);
        abort(id);
        return reply;
    }

    bool can_connect(const Endpoint& endpoint, double timeout, std::stop_token stop) override {
        return curl_can_connect(endpoint, timeout, std::move(stop));
    }

private:
    struct Transfer {
        HeaderList headers;
        EasyHandle handle{curl_easy_init()};
        HttpReply reply;
        std::size_t largest_reply = 0;
        bool too_large = false;
        bool ended = false;
    };

    /// Refusing the bytes makes libcurl end the transfer.
    static std::size_t append_to_body(char* bytes, std::size_t size, std::size_t count, void* data) {
        auto& transfer = *static_cast<Transfer*>(data);
        if (transfer.reply.body.size() + size * count > transfer.largest_reply) {
            transfer.too_large = true;
            return 0;
        }
        transfer.reply.body.append(bytes, size * count);
        return size * count;
    }

    /// Where the request goes, how long it may take and whom it trusts on the way.
    void set_route(CURL* handle, const HttpRequest& request) {
        curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(handle, CURLOPT_PATH_AS_IS, 1L);
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, request.confidential ? "https" : "http,https");
        if (!ca_file_.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, ca_file_.c_str());
        if (const auto endpoint = curl_endpoint_of(request.url); endpoint && endpoint->is_loopback()) {
            curl_easy_setopt(handle, CURLOPT_NOPROXY, "*");
        }
        curl_easy_setopt(handle, CURLOPT_SHARE, handles().cookies.get());
        curl_easy_setopt(handle, CURLOPT_COOKIEFILE, "");  // Turns cookies on, in memory only.
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectTimeout);
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, limits_.slowest_rate);
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, limits_.slow_seconds);
        // libcurl sends a request again at once when a connection that it reused turns out to be closed: harmless
        // for a GET, but a second copy of a POST may count a time or a like twice.
        curl_easy_setopt(handle, CURLOPT_FRESH_CONNECT, request.method == HttpMethod::post ? 1L : 0L);
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(limits_.deadline * 1000)));
        // A reply that says in advance that it is too large is not waited for.
        curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.largest_reply));
    }

    static void conclude(CURL* handle, CURLcode result) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(handle, CURLINFO_PRIVATE, &transfer);
        transfer->ended = true;
        if (transfer->too_large || result == CURLE_FILESIZE_EXCEEDED) {
            transfer->reply = {.error = "the reply is larger than any the game can use"};
            return;
        }
        if (result != CURLE_OK) {
            transfer->reply = {.error = curl_easy_strerror(result)};
            return;
        }
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        transfer->reply.status = static_cast<int>(status);
    }

    std::string ca_file_;
    HttpLimits limits_;
    /// Made with the first request, so that a transport that has sent none has not loaded the network library.
    struct Handles {
        Handles() { curl_share_setopt(cookies.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE); }
        std::unique_ptr<CURLSH, Cleanup<curl_share_cleanup>> cookies{curl_share_init()};
        MultiHandle multi{curl_multi_init()};
    };

    Handles& handles() {
        if (!handles_) handles_.emplace();
        return *handles_;
    }

    CURLM* multi() { return handles().multi.get(); }

    std::optional<Handles> handles_;
    std::map<TransferId, Transfer> transfers_;
    int running_ = 0;
};

}  // namespace

std::unique_ptr<Transport> make_curl_transport(std::string ca_file, HttpLimits limits) {
    return std::make_unique<HttpTransport>(std::move(ca_file), limits);
}

bool curl_can_connect(const Endpoint& endpoint, double timeout, std::stop_token stop) {
    const EasyHandle handle(curl_easy_init());
    curl_easy_setopt(handle.get(), CURLOPT_URL, fmt::format("http://{}:{}", endpoint.host, endpoint.port).c_str());
    curl_easy_setopt(handle.get(), CURLOPT_CONNECT_ONLY, 1L);
    curl_easy_setopt(handle.get(), CURLOPT_NOPROXY, "*");
    curl_easy_setopt(handle.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle.get(), CURLOPT_QUICK_EXIT, 1L);  // Don't wait for a name look-up that hangs.
    curl_easy_setopt(handle.get(), CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(timeout * 1000)));
    // A multi handle of its own, apart from the transfers of the main thread, whose wait a stop can cut short.
    const MultiHandle multi(curl_multi_init());
    curl_multi_add_handle(multi.get(), handle.get());
    const std::optional<CURLcode> result = connect_unless_stopped(multi.get(), stop);
    curl_multi_remove_handle(multi.get(), handle.get());
    return result == CURLE_OK;
}

}  // namespace kestrane
