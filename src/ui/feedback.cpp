/*
 * Builds a mail link whose subject and body are escaped, so that their text cannot break the
 * link's syntax.
 */
#include "ui/feedback.hpp"

#include <fmt/format.h>

#include "core/bundle_version_code.hpp"
#include "core/singleton.hpp"
#include "data/data_previos_build_game.hpp"

namespace inkpaw {
namespace {

constexpr std::string_view kReserved = R"(@&;:<>=?"'/\!#%+$,{}|^[]`)";

bool NeedsEscape(unsigned char byte) {
    // The two comparisons cover spaces, control characters and every byte of a multi-byte UTF-8
    // character.
    return byte <= ' ' || byte > '~' || kReserved.find(static_cast<char>(byte)) != std::string_view::npos;
}

}  // namespace

std::string _Feedback::MailLink(const _DataPreviosBuildGame& build) const {
    return "mailto:" + build.linkFeedback() + "?subject=" + SubjectFeeback(build.nameGame()) +
           "&body=" + BodyFeedback();
}

std::string _Feedback::SubjectFeeback(std::string_view nameGame) const {
    const int version = _Singleton<_BundleVersionCode>::Instance(_scene).bundleVersionCode();
    // Escaped after formatting, so an "&" in the game's name does not end the subject.
    return MyEscapeURL(fmt::format("{} Feeback for version{}", nameGame, version));
}

std::string _Feedback::BodyFeedback() {
    return MyEscapeURL("");
}

std::string _Feedback::MyEscapeURL(std::string_view URL) {
    std::string escaped;
    for (const char letter : URL) {
        // A plain char may be signed and would then format as a negative number. "é" becomes
        // "%c3%a9".
        const auto byte = static_cast<unsigned char>(letter);
        escaped += NeedsEscape(byte) ? fmt::format("%{:02x}", byte) : std::string{letter};
    }
    return escaped;
}

}  // namespace inkpaw
