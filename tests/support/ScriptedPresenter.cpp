/*
 * Each presenter takes the place of the current message presenter when built and puts that one
 * back when destroyed, so nested ones must end in reverse order. One answers from a queue of
 * expected prompts, the other from the buttons offered.
 */
#include "ScriptedPresenter.h"

#include <gtest/gtest.h>

namespace vktest {

ScriptedPresenter::ScriptedPresenter() : m_previous(vk::messagePresenter())
{
    vk::setMessagePresenter(this);
}

ScriptedPresenter::~ScriptedPresenter()
{
    for (const auto &e : m_script)
        ADD_FAILURE() << "expected prompt never shown: " << e.text.toStdString();
    vk::setMessagePresenter(m_previous);
}

ScriptedPresenter &ScriptedPresenter::expect(const QString &text, vk::MessageButton answer)
{
    m_script.push_back({text, answer});
    return *this;
}

vk::MessageButton ScriptedPresenter::present(const vk::MessageRequest &request)
{
    m_shown.append(request);
    // With the script used up the test fails but the caller still gets an answer: Cancel if
    // offered, else No, else Ok.
    if (m_script.empty()) {
        ADD_FAILURE() << "unexpected prompt: " << request.text.toStdString();
        return request.buttons & vk::Cancel ? vk::Cancel : (request.buttons & vk::No ? vk::No : vk::Ok);
    }
    const Expected next = m_script.front();
    m_script.pop_front();
    EXPECT_EQ(request.text.toStdString(), next.text.toStdString());
    // A differing text still uses up its entry, so later prompts stay in step.
    return next.answer;
}

GoOnPresenter::GoOnPresenter() : m_previous(vk::messagePresenter())
{
    vk::setMessagePresenter(this);
}

GoOnPresenter::~GoOnPresenter()
{
    vk::setMessagePresenter(m_previous);
}

vk::MessageButton GoOnPresenter::present(const vk::MessageRequest &request)
{
    shown << request.text;
    if (request.buttons & vk::Yes)
        return vk::Yes;
    return (request.buttons & vk::Ok) ? vk::Ok : request.defaultButton;
}

} // namespace vktest
