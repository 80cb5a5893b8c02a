#include "transfers/transfers_fixture.h"

#include "transfers/address.h"

namespace lookfar {
namespace {

/// Asks for addresses of any host through a proxy, which sees all of the request.
class Addresses : public Transfers {
  protected:
    const EnvironmentVariable proxy{"http_proxy", server.url("")};

    std::string asked_for(const std::string& address) {
        const std::string outcome = text_from(address);
        const std::string line = server.last_request().line;
        return line.empty() ? outcome : line.substr(4, line.size() - 4 - 9);
    }
};

TEST_F(Addresses, AreAskedForAsBrowsersDo) {
    const std::pair<std::string, std::string> cases[] = {
        {"http://cam.example/a.jpg", "http://cam.example/a.jpg"},
        {" \t\r\n http://cam.example/a.jpg \v\f\r\n", "http://cam.example/a.jpg"},
        {"\u00A0\uFEFFhttp://cam.example/a.jpg\u3000\u200B", "http://cam.example/a.jpg"},
        {"http://cam.exam\r\nple/a\t.jpg", "http://cam.example/a.jpg"},
        {"http://cam.example/a.jpg?\r\nX-Injected: 1", "http://cam.example/a.jpg?X-Injected:%201"},
        {"http://cam.example/a b\"<c>.jpg?d e", "http://cam.example/a%20b%22%3Cc%3E.jpg?d%20e"},
        {"http://cam.example/a%20b%2Fc%.jpg", "http://cam.example/a%20b%2Fc%.jpg"},
        {"http://cam.example/Stra\u00DFe.jpg?K\u00F6ln",
         "http://cam.example/Stra%C3%9Fe.jpg?K%C3%B6ln"},
        {"http://cam.example/Stra\xDF"
         "e.jpg",
         "http://cam.example/Stra%C3%9Fe.jpg"},
        {"http://M\u00FCnchen.example/", "http://xn--mnchen-3ya.example/"},
        {"http://m\xFCnchen.example/", "http://xn--mnchen-3ya.example/"},
        {"http://m%C3%BCnchen.example/", "http://xn--mnchen-3ya.example/"},
        {"http://cam.example/a.jpg#top", "http://cam.example/a.jpg"},
        {"http://cam.example?a#b?c", "http://cam.example/?a"},
        {"http://cam.example/a/../b/./c.jpg", "http://cam.example/b/c.jpg"},
        {"cam.example:8080/a.jpg", "http://cam.example:8080/a.jpg"},
        {"data:8080/a.jpg", "http://data:8080/a.jpg"},
        {"cam.example/a?u=http://b", "http://cam.example/a?u=http://b"},
        {"ftp.example/a.jpg", "http://ftp.example/a.jpg"},
        {"//cam.example/a.jpg", "http://cam.example/a.jpg"},
        {"HTTP:/cam.example/a.jpg", "http://cam.example/a.jpg"},
        {R"(http:\\cam.example\a.jpg?b\c)", R"(http://cam.example/a.jpg?b\c)"},
        {"http://guest:s%20@cret@cam.example/@", "http://cam.example/@"},
    };
    for (const auto& [typed, asked] : cases)
        EXPECT_EQ(asked_for(typed), asked) << typed;
}

TEST_F(Addresses, AreAskedForThroughNoProxyWhereThatIsNotWanted) {
    TransferRequest request = request_for("http://no-such-host.invalid/a");
    request.uses_proxies = false;
    EXPECT_EQ(text_from(request), "failure 6: The host name of the camera isn't known.");
}

TEST_F(Addresses, GiveTheirUserNameAndPasswordApart) {
    const std::pair<std::string, std::string> cases[] = {
        {"http://guest:secret@cam.example/", "guest secret"},
        {"guest:s@c:r%2Ft%@cam.example/a@b:c", "guest s@c:r/t%"},
        {"http://g\u00FCst:my secret@cam.example/", "g\u00FCst my secret"},
        {"http://guest@cam.example/", "guest "},
        {"http://:secret@cam.example/", " secret"},
    };
    for (const auto& [typed, user_and_password] : cases) {
        const Address address = address_of(typed);
        EXPECT_EQ(address.user_name + " " + address.password, user_and_password) << typed;
    }
    EXPECT_EQ(address_of("http://guest:secret@cam.example/a#b").url, "http://cam.example/a");
}

TEST_F(Addresses, ThatAreNoneSayWhyAndAskNobody) {
    const std::string no_host = "failure 3: The address has no host name.";
    const std::string bad_host = "failure 3: The host name in the address is not a valid one.";
    const std::string bad_port =
        "failure 3: The port in the address is not a number from 0 to 65535.";
    const std::string other_scheme = "failure 1: The address is neither http nor https.";
    const std::pair<std::string, std::string> cases[] = {
        {"", "failure 3: The address is empty."},
        {" \r\n\t ", "failure 3: The address is empty."},
        {"http://", no_host},
        {"http:", no_host},
        {"http:///?a", no_host},
        {"http://guest:secret@/", no_host},
        {"http://my camera/", bad_host},
        {"http://a<b/", bad_host},
        {"http://[::z]/", bad_host},
        {"http://xn--a\u00FC.-x/", bad_host},
        {"http://cam.example:99999/", bad_port},
        {"http://guest:sec/ret@cam.example/", bad_port},
        {"file:///etc/hostname", other_scheme},
        {"Data:image/png;base64,iVBORw0KGgo=", other_scheme},
        {"javascript:alert('a@b')", other_scheme},
        {"mailto:guest@cam.example", other_scheme},
        {"rtsp://guest:secret@cam.example/", other_scheme},
        {"http://cam.example/" + std::string("\0x", 2),
         "failure 3: The address holds control characters."},
        {"http://cam.example/\x7F", "failure 3: The address holds control characters."},
        {"http://gu%0Aest@cam.example/", "failure 3: The address is not a valid one."},
        {"http://guest:sec%00ret@cam.example/", "failure 3: The address is not a valid one."},
        {"http://cam.example/" + std::string(1'000'000, 'a'),
         "failure 3: The address is too long."},
    };
    for (const auto& [typed, failure] : cases)
        EXPECT_EQ(text_from(typed), failure) << typed.substr(0, 60);
    EXPECT_EQ(server.requests(), 0U);
}

} // namespace
} // namespace lookfar
