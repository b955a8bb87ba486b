#pragma once

#include <string>
#include <string_view>

namespace inkpaw {

class Scene;
class _DataPreviosBuildGame;

/// Words the feedback mail. Every text that it returns is escaped for a link.
class _Feedback {
public:
    explicit _Feedback(Scene& scene) : _scene(scene) {}

    /// The "mailto:" link that opens the mail, ready to be written.
    std::string MailLink(const _DataPreviosBuildGame& build) const;
    std::string SubjectFeeback(std::string_view nameGame) const;
    static std::string BodyFeedback();
    /// Escapes as form data is escaped, but a space becomes "%20", since mail programs keep a "+".
    static std::string MyEscapeURL(std::string_view URL);

private:
    Scene& _scene;
};

}  // namespace inkpaw
