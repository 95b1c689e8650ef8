#pragma once

#include "platform/MessagePresenter.h"

#include <QList>
#include <QStringList>

#include <deque>

namespace vktest {

// Answers message boxes from a script while it lives, and records them. A prompt
// that was not expected, or one whose text differs, fails the running test; so does
// an expected prompt that never came.
class ScriptedPresenter final : public vk::MessagePresenter
{
public:
    ScriptedPresenter();
    ~ScriptedPresenter() override;

    // The next prompt must show exactly `text`; it is answered with `answer`.
    ScriptedPresenter &expect(const QString &text, vk::MessageButton answer = vk::Ok);
    const QList<vk::MessageRequest> &shown() const { return m_shown; }

    vk::MessageButton present(const vk::MessageRequest &request) override;

private:
    struct Expected { QString text; vk::MessageButton answer; };
    std::deque<Expected> m_script;
    QList<vk::MessageRequest> m_shown;
    vk::MessagePresenter *m_previous = nullptr;
};

// Answers every prompt as a user who goes on (Yes, else OK, else the default)
// while it lives, and keeps the texts shown.
class GoOnPresenter final : public vk::MessagePresenter
{
public:
    GoOnPresenter();
    ~GoOnPresenter() override;
    vk::MessageButton present(const vk::MessageRequest &request) override;
    QStringList shown;

private:
    vk::MessagePresenter *m_previous = nullptr;
};

} // namespace vktest
