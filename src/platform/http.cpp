/*
 * Fetches a page with libcurl on a worker thread. Get keeps the callback on the calling side and
 * starts a worker; the worker runs Fetch and posts the outcome back, or posts nothing if it was
 * stopped. Fetch configures an easy handle, Perform drives it to its end, and OnBody gathers the
 * body up to a size limit. A failure of any kind ends as an error text with status 0 and an empty
 * body.
 */
#include "platform/http.h"

#include <curl/curl.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace platform {
namespace {

struct Transfer {
  std::string body;
  std::size_t limit = 0;
  bool overLimit = false;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  size_t bytes = size * count;
  // A body of exactly the limit passes: with a limit of 1048576 and 1048000 bytes held, a chunk of
  // 576 fits and one of 577 aborts.
  if (transfer->body.size() + bytes > transfer->limit) {
    // curl reports the short return as a general write error; this flag lets Fetch name the size
    // limit instead.
    transfer->overLimit = true;
    return 0;  // aborts the transfer
  }
  transfer->body.append(data, bytes);
  return bytes;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The system's bundle followed by the extra one, as one PEM blob; an error text on failure.
std::optional<std::string> TrustedCertificates(CURL* curl, const std::filesystem::path& extra,
                                               std::string& error) {
  std::string pem;
  char* systemBundle = nullptr;
  if (curl_easy_getinfo(curl, CURLINFO_CAINFO, &systemBundle) == CURLE_OK && systemBundle) {
    // An unreadable system bundle is skipped, while an unreadable extra file fails the request.
    // The newline keeps the last line of one bundle from running into the first line of the next.
    if (std::optional<std::string> system = ReadFile(systemBundle)) pem = std::move(*system) + "\n";
  }
  std::optional<std::string> added = ReadFile(extra);
  if (!added) {
    error = "cannot read the CA file " + extra.string();
    return std::nullopt;
  }
  return pem + *added;
}

// Runs the transfer through a multi handle so that a stop request wakes it at once; nullopt
// when stopped.
std::optional<CURLcode> Perform(CURL* curl, std::stop_token stop) {
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), &curl_multi_cleanup);
  if (!multi) return CURLE_OUT_OF_MEMORY;
  curl_multi_add_handle(multi.get(), curl);
  std::optional<CURLcode> result;
  {
    // The inner scope destroys this callback before the multi handle is cleaned up. Its destructor
    // waits for a call running on another thread, so the wakeup cannot reach a freed handle.
    std::stop_callback wake(stop, [m = multi.get()] { curl_multi_wakeup(m); });
    for (int running = 1;;) {
      if (stop.stop_requested()) break;
      if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
        result = CURLE_FAILED_INIT;
        break;
      }
      if (running == 0) {
        int queued = 0;
        CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
        // The multi handle holds a single transfer, so zero running means it has ended and its
        // result is waiting in the message queue.
        result = message && message->msg == CURLMSG_DONE ? message->data.result : CURLE_FAILED_INIT;
        break;
      }
      // Sleeps until there is socket activity, a wakeup or 1000 ms have passed. A wakeup sent
      // before the wait begins still ends it, so a stop arriving just after the check above is not
      // missed.
      curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
    }
  }
  curl_multi_remove_handle(multi.get(), curl);
  return result;
}

void InitialiseCurlOnce() {
  // Initialising a static local is thread-safe, so curl's global setup runs once however many Http
  // objects are built.
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  (void)initialised;
}

}  // namespace

Http::Http(PostToMainThread post, HttpOptions options)
    : post_(std::move(post)), options_(std::move(options)) {
  InitialiseCurlOnce();
}

Http::~Http() = default;

void Http::Get(const std::string& url, Callback callback) {
  auto deliver = callbacks_.Add(std::move(callback));
  // Captures copies instead of this, so the worker reads no member of the object while it runs.
  workers_.Start([url, options = options_, post = post_, deliver = std::move(deliver)](std::stop_token stop) {
    std::optional<HttpResponse> response = Fetch(url, options, stop);
    if (response) post(deliver(std::move(*response)));
  });
}

std::optional<HttpResponse> Http::Fetch(const std::string& url, const HttpOptions& options,
                                        std::stop_token stop) {
  HttpResponse response;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), &curl_easy_cleanup);
  CURL* curl = handle.get();
  if (!curl) {
    response.error = "cannot start an HTTP transfer";
    return response;
  }
  Transfer transfer{{}, options.maxBodyBytes, false};
  char errorText[CURL_ERROR_SIZE] = {};
  const bool secure = url.size() >= 8 && curl_strnequal(url.c_str(), "https://", 8);
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  // Keeps curl from using signals for timeouts, which do not suit a process with several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // A request that starts on https, in any letter case, can only be redirected to https; one that
  // starts on http may go to either.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, options.maxRedirects);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count()));
  // Refuses a reply whose announced length is too large before its body is read; OnBody covers
  // replies that announce none.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);

  // Declared outside the block because the blob is passed without copying: the text must stay
  // alive and unchanged until the transfer ends.
  std::string pem;
  if (options.caFile) {
    std::optional<std::string> trusted = TrustedCertificates(curl, *options.caFile, response.error);
    if (!trusted) return response;
    pem = std::move(*trusted);
    curl_blob blob{pem.data(), pem.size(), CURL_BLOB_NOCOPY};
    curl_easy_setopt(curl, CURLOPT_CAINFO_BLOB, &blob);
  }

  std::optional<CURLcode> outcome = Perform(curl, stop);
  if (!outcome) return std::nullopt;
  CURLcode code = *outcome;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
  if (transfer.overLimit || code == CURLE_FILESIZE_EXCEEDED) {
    response.error = "the reply's body is larger than " + std::to_string(options.maxBodyBytes) + " bytes";
  } else if (code != CURLE_OK) {
    // curl may leave the detailed message empty, in which case the generic text for the code is
    // used.
    response.error = *errorText ? errorText : curl_easy_strerror(code);
  }
  if (!response.error.empty()) {
    // Drops what a broken transfer left behind: a 200 that times out halfway through its body is
    // reported with status 0.
    response.status = 0;
    response.body.clear();
  } else {
    response.body = std::move(transfer.body);
  }
  return response;
}

}  // namespace platform
