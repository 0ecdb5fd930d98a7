// The network library and what it brings with it (its secure transports, name look-ups and compressions) took longer
// to load than the rest of the game's libraries together, before the first frame. The game therefore defines the
// library's functions that it calls itself, and each opens the library when it is first called: at start-up that is
// on the thread of the network probe, beside the first frame.

#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <cstdarg>

#include "platform/core/shared_library.h"

namespace kestrane {
namespace {

SharedLibrary& curl_library() {
    static SharedLibrary library("libcurl.so.4");
    return library;
}

/// The library's own set-up comes once, before any other call into it.
void* find(const char* name) {
    [[maybe_unused]] static const CURLcode initialised =
        curl_library().find<CURLcode(long)>("curl_global_init")(CURL_GLOBAL_DEFAULT);
    return curl_library().find(name);
}

template <typename Function>
Function* real(const char* name) {
    return reinterpret_cast<Function*>(find(name));
}

}  // namespace
}  // namespace kestrane

#define KESTRANE_REAL(name) static auto* const real_##name = kestrane::real<decltype(name)>(#name)

extern "C" {

CURL* curl_easy_init() {
    KESTRANE_REAL(curl_easy_init);
    return real_curl_easy_init();
}

void curl_easy_cleanup(CURL* handle) {
    KESTRANE_REAL(curl_easy_cleanup);
    real_curl_easy_cleanup(handle);
}

/// An option's number tells the kind of its one value, as the library itself reads it.
CURLcode curl_easy_setopt(CURL* handle, CURLoption option, ...) {
    KESTRANE_REAL(curl_easy_setopt);
    va_list values;
    va_start(values, option);
    CURLcode result = CURLE_OK;
    if (option < CURLOPTTYPE_OBJECTPOINT) {
        result = real_curl_easy_setopt(handle, option, va_arg(values, long));
    } else if (option >= CURLOPTTYPE_OFF_T && option < CURLOPTTYPE_BLOB) {
        result = real_curl_easy_setopt(handle, option, va_arg(values, curl_off_t));
    } else {
        result = real_curl_easy_setopt(handle, option, va_arg(values, void*));
    }
    va_end(values);
    return result;
}

CURLcode curl_easy_getinfo(CURL* handle, CURLINFO info, ...) {
    KESTRANE_REAL(curl_easy_getinfo);
    va_list values;
    va_start(values, info);
    const CURLcode result = real_curl_easy_getinfo(handle, info, va_arg(values, void*));
    va_end(values);
    return result;
}

CURLcode curl_easy_perform(CURL* handle) {
    KESTRANE_REAL(curl_easy_perform);
    return real_curl_easy_perform(handle);
}

const char* curl_easy_strerror(CURLcode code) {
    KESTRANE_REAL(curl_easy_strerror);
    return real_curl_easy_strerror(code);
}

curl_slist* curl_slist_append(curl_slist* list, const char* line) {
    KESTRANE_REAL(curl_slist_append);
    return real_curl_slist_append(list, line);
}

void curl_slist_free_all(curl_slist* list) {
    KESTRANE_REAL(curl_slist_free_all);
    real_curl_slist_free_all(list);
}

CURLSH* curl_share_init() {
    KESTRANE_REAL(curl_share_init);
    return real_curl_share_init();
}

CURLSHcode curl_share_cleanup(CURLSH* share) {
    KESTRANE_REAL(curl_share_cleanup);
    return real_curl_share_cleanup(share);
}

/// What is shared or no longer shared is an int; the other options take a pointer.
CURLSHcode curl_share_setopt(CURLSH* share, CURLSHoption option, ...) {
    KESTRANE_REAL(curl_share_setopt);
    va_list values;
    va_start(values, option);
    const CURLSHcode result = option == CURLSHOPT_SHARE || option == CURLSHOPT_UNSHARE
                                  ? real_curl_share_setopt(share, option, va_arg(values, int))
                                  : real_curl_share_setopt(share, option, va_arg(values, void*));
    va_end(values);
    return result;
}

CURLM* curl_multi_init() {
    KESTRANE_REAL(curl_multi_init);
    return real_curl_multi_init();
}

CURLMcode curl_multi_cleanup(CURLM* multi) {
    KESTRANE_REAL(curl_multi_cleanup);
    return real_curl_multi_cleanup(multi);
}

CURLMcode curl_multi_add_handle(CURLM* multi, CURL* handle) {
    KESTRANE_REAL(curl_multi_add_handle);
    return real_curl_multi_add_handle(multi, handle);
}

CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* handle) {
    KESTRANE_REAL(curl_multi_remove_handle);
    return real_curl_multi_remove_handle(multi, handle);
}

CURLMcode curl_multi_perform(CURLM* multi, int* running) {
    KESTRANE_REAL(curl_multi_perform);
    return real_curl_multi_perform(multi, running);
}

CURLMcode curl_multi_poll(CURLM* multi, curl_waitfd* extra, unsigned int count, int timeout_ms, int* ready) {
    KESTRANE_REAL(curl_multi_poll);
    return real_curl_multi_poll(multi, extra, count, timeout_ms, ready);
}

CURLMsg* curl_multi_info_read(CURLM* multi, int* queued) {
    KESTRANE_REAL(curl_multi_info_read);
    return real_curl_multi_info_read(multi, queued);
}

CURLU* curl_url() {
    KESTRANE_REAL(curl_url);
    return real_curl_url();
}

void curl_url_cleanup(CURLU* url) {
    KESTRANE_REAL(curl_url_cleanup);
    real_curl_url_cleanup(url);
}

CURLUcode curl_url_set(CURLU* url, CURLUPart part, const char* text, unsigned int flags) {
    KESTRANE_REAL(curl_url_set);
    return real_curl_url_set(url, part, text, flags);
}

CURLUcode curl_url_get(CURLU* url, CURLUPart part, char** text, unsigned int flags) {
    KESTRANE_REAL(curl_url_get);
    return real_curl_url_get(url, part, text, flags);
}

void curl_free(void* memory) {
    KESTRANE_REAL(curl_free);
    real_curl_free(memory);
}

}  // extern "C"
