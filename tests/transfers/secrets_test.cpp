#include "transfers/transfers_fixture.h"

#include "demo/locked_camera.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace lookfar {
namespace {

/// A host that speaks https, with a certificate that it has signed itself. It serves one client and
/// sends it from "/camera" to another place.
class SecureHost {
  public:
    explicit SecureHost(const std::string& place)
        : process_(popen(script(place).c_str(), "r"), pclose) {
        certificate = line_behind("CERTIFICATE ");
        host = line_behind("ACCEPT ");
    }

    std::string certificate;
    std::string host;

  private:
    static std::string script(const std::string& place) {
        return R"(folder=$(mktemp -d) && trap 'rm -r "$folder"' EXIT && cd "$folder" && exec 2>/dev/null
            printf 'HTTP/1.1 302 Found\r\nLocation: )" +
               place + R"(\r\n\r\n' >camera
            openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 \
                -addext subjectAltName=IP:127.0.0.1 -keyout key.pem -out certificate.pem &&
            echo "CERTIFICATE $PWD/certificate.pem" &&
            timeout 60 openssl s_server -accept 127.0.0.1:0 -naccept 1 -HTTP \
                -key key.pem -cert certificate.pem)";
    }

    std::string line_behind(std::string_view beginning) {
        std::string line;
        std::array<char, 160> part{};
        while (!line.starts_with(beginning) && fgets(part.data(), part.size(), process_.get()))
            line = part.data();
        return line.substr(std::min(beginning.size(), line.size()),
                           line.find_last_not_of('\n') + 1 - beginning.size());
    }

    std::unique_ptr<FILE, int (*)(FILE*)> process_;
};

/// Cameras at addresses with a user name and a password.
class Secrets : public Transfers {
  protected:
    /// A camera that asks for them, on another host.
    Secrets() { elsewhere.answer("/locked", demo::locked_by_basic({.body = "open"})); }

    void expect_untold_elsewhere(const std::string& address) {
        decode = []() -> Pixels { throw Failure(FailureKind::unknown_picture_format, ""); };
        EXPECT_EQ(text_from(address), "The camera asks for a user name and a password (401).");
        EXPECT_EQ(elsewhere.requests("/locked"), 1U);
        EXPECT_EQ(elsewhere.last_request().header("Authorization"), std::nullopt);
    }

    demo::CameraServer elsewhere;
};

TEST_F(Secrets, AreToldToNoHostThatDoesNotAskForThem) {
    EXPECT_EQ(text_from("http://guest:secret@" + host() + "/hello"), "hello");
    EXPECT_EQ(server.last_request().header("Authorization"), std::nullopt);
}

TEST_F(Secrets, AreToldOnceAndInAWayThatCamerasSpeak) {
    const std::string basic = R"(Basic realm="camera")";
    const std::string digest = R"(Digest realm="camera", nonce="60d1e5c0")";
    const std::string unknown_digest = digest + ", algorithm=ROT13";
    const std::string refused = "The camera refuses the user name or the password (401).";
    const std::string unknown = "The camera asks for the password in a way that isn't known (401).";
    const struct {
        std::vector<std::string> questions;
        std::string opening_scheme;
        std::string text;
        std::size_t requests;
    } cases[] = {
        {{"Negotiate", "NTLM", basic}, "Basic", "open", 2},
        {{"Negotiate, NTLM, " + basic}, "Basic", "open", 2},
        {{basic, digest}, "Digest", "open", 2},
        {{unknown_digest, basic}, "Basic", "open", 2},
        {{basic, unknown_digest}, "Basic", "open", 2},
        {{digest + ", algorithm=SHA-512-256", basic}, "Basic", "open", 2},
        {{digest, digest + ", algorithm=SHA-512-256"}, "Digest", "open", 2},
        {{digest + ", algorithm=SHA-512-256"}, "none", unknown, 1},
        {{unknown_digest, basic}, "none", refused, 2},
        {{"NTLM", basic}, "none", refused, 2},
        {{digest, basic}, "none", refused, 2},
        {{digest + ", stale=true"}, "none", refused, 2},
        {{unknown_digest}, "none", unknown, 1},
        {{"Negotiate", "NTLM"}, "none", unknown, 1},
    };
    for (const auto& [questions, opening_scheme, text, requests] : cases) {
        const std::string path = "/" + std::to_string(server.requests());
        demo::Answer locked{.status = 401};
        for (const std::string& question : questions)
            locked.headers.push_back({"WWW-Authenticate", question});
        decode = [is_open = text == "open"]() -> Pixels {
            return is_open ? Pixels() : throw Failure(FailureKind::unknown_picture_format, "");
        };
        server.answer(path, [opening_scheme, locked](const demo::Request& request) {
            const bool opens =
                request.header("Authorization").value_or("").starts_with(opening_scheme);
            return opens ? demo::Answer{.body = "open"} : locked;
        });
        EXPECT_EQ(text_from("http://guest:secret@" + host() + path), text) << questions[0];
        EXPECT_EQ(server.requests(path), requests) << questions[0];
    }
}

TEST_F(Secrets, AreToldToNoOtherHost) {
    server.answer("/locked",
                  demo::locked_by_basic(
                      {.status = 302, .headers = {{"Location", elsewhere.url("/locked")}}}));
    expect_untold_elsewhere("http://guest:secret@" + host() + "/locked");
    EXPECT_NE(server.last_request().header("Authorization"), std::nullopt);
}

TEST_F(Secrets, AreNotToldWithoutEncryptionBehindARedirectFromHttps) {
    const SecureHost secure(elsewhere.url("/locked"));
    const EnvironmentVariable trusted("SSL_CERT_FILE", secure.certificate);
    expect_untold_elsewhere("https://guest:secret@" + secure.host + "/camera");
}

TEST_F(Secrets, AreToldToNoHostWithACertificateThatItSignedItselfOrThatIsAnothers) {
    const std::string untrusted = "failure 60: The camera's certificate can't be trusted.";
    const SecureHost unknown(elsewhere.url("/locked"));
    EXPECT_EQ(text_from("https://guest:secret@" + unknown.host + "/camera"), untrusted);
    const SecureHost known(elsewhere.url("/locked"));
    const EnvironmentVariable trusted("SSL_CERT_FILE", known.certificate);
    const std::string port = known.host.substr(known.host.find(':'));
    EXPECT_EQ(text_from("https://guest:secret@localhost" + port + "/camera"), untrusted);
}

TEST_F(Secrets, StandInNoFailure) {
    demo::install_misbehaviour(server);
    decode = []() -> Pixels { throw Failure(FailureKind::invalid_picture, ""); };
    std::vector<std::string> addresses{"guest:secret@", "ftp://guest:secret@127.0.0.1/",
                                       "https://guest:secret@127.0.0.1:1/",
                                       "http://guest:sec/ret@127.0.0.1/"};
    for (const std::string place : {"127.0.0.1:1/", "127.0.0.1:99999/", "no-such-host.invalid/",
                                    "a b/", "[::z]/", "xn--a\u00FC.-x/"})
        addresses.push_back("http://guest:secret@" + place);
    for (const char* path : {"/stall", "/hang-up", "/cut-short", "/not-http", "/long-header",
                             "/redirect-circle", "/redirect-to-file"})
        addresses.push_back("http://guest:secret@" + host() + path);
    for (const std::string& address : addresses) {
        const std::string text = text_from(address, 200ms);
        EXPECT_TRUE(text.starts_with("failure ")) << text;
        for (const char* secret : {"guest", "secret", "sec:", "ret@"})
            EXPECT_EQ(text.find(secret), std::string::npos) << text;
    }
}

} // namespace
} // namespace lookfar
