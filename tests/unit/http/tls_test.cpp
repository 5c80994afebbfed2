// The client verifies the peer's certificate and that it names the host it asked for.
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <thread>

#include "platform/http/http_client.h"

namespace lf {
namespace {

namespace fs = std::filesystem;

// Writes a self-signed certificate for `alt_name` ("IP:127.0.0.1", "DNS:other.example")
// and its key into `folder`.
void make_certificate(const fs::path& folder, const std::string& alt_name) {
    // The order of the steps matters: the fields and the extension are filled in first, the
    // signature covers them all, and only then are the files written.
    EVP_PKEY* key = EVP_RSA_gen(2048);
    X509* cert = X509_new();
    // Versions count from zero, so 2 means X.509 v3, the first version that allows extensions.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from a minute ago until an hour from now, so a check in the same second does not find
    // it not yet valid.
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("lanefall test"), -1, -1, 0);
    // Issuer and subject are the same and the certificate is signed with its own key, so this one
    // file can also serve as the client's CA file.
    X509_set_issuer_name(cert, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* san =
        X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, alt_name.c_str());
    X509_add_ext(cert, san, -1);
    // X509_add_ext stores a copy, so the original has to be freed here.
    X509_EXTENSION_free(san);
    X509_sign(cert, key, EVP_sha256());

    FILE* out = std::fopen((folder / "cert.pem").c_str(), "w");
    PEM_write_X509(out, cert);
    std::fclose(out);
    out = std::fopen((folder / "key.pem").c_str(), "w");
    // Written without a cipher, so the server can load the key without a passphrase.
    PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(out);
    X509_free(cert);
    EVP_PKEY_free(key);
}

// Status of one GET of /hello on a TLS server using a certificate for `alt_name`.
int status_of_tls_get(const std::string& alt_name, bool trust_it) {
    std::string pattern = (fs::temp_directory_path() / "lanefall-tls-XXXXXX").string();
    const fs::path folder = ::mkdtemp(pattern.data());
    make_certificate(folder, alt_name);
    httplib::SSLServer server((folder / "cert.pem").c_str(), (folder / "key.pem").c_str());
    server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("{}", "application/json");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });

    AsyncQueue queue;
    HttpOptions options{.wait_for_loopback = true};
    // Without this the client has no reason to accept the self-signed issuer, which is the second
    // case of the test.
    if (trust_it) options.ca_file = (folder / "cert.pem").string();
    // Neither zero nor negative: if no event arrives, both kinds of expectation in the test fail.
    int status = 99;
    {
        HttpClient client(queue, options);
        client.request("GET", "https://127.0.0.1:" + std::to_string(port) + "/hello", {}, "");
        client.poll();
        for (AsyncEvent& event : queue.take())
            status = event.data["status"].get<int>();
    }
    server.stop();
    // The thread uses the local server by reference, so it must end before this function returns.
    thread.join();
    fs::remove_all(folder);
    return status;
}

TEST(HttpTlsTest, VerifiesThePeerAndItsHostName) {
    // Each later case changes one thing from this good one: first the trust, then the name. A
    // failure thus points at the check that is broken.
    EXPECT_EQ(status_of_tls_get("IP:127.0.0.1", true), 0) << "trusted and naming the host";
    EXPECT_LT(status_of_tls_get("IP:127.0.0.1", false), 0) << "an unknown issuer is refused";
    EXPECT_LT(status_of_tls_get("DNS:other.example", true), 0) << "another host's certificate";
}

}  // namespace
}  // namespace lf
