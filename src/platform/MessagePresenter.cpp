/*
 * Routes each prompt through one global pointer; while that is null, a static presenter stands in
 * whose answer is an exception, so a caller of showMessage then gets no button back.
 */
#include "MessagePresenter.h"

#include "Exception.h"

namespace vk {

namespace {

class RefusingPresenter final : public MessagePresenter
{
public:
    MessageButton present(const MessageRequest &request) override
    {
        throw Exception(QStringLiteral("Váratlan üzenet: ") + request.text);
    }
};

RefusingPresenter g_refusing;
MessagePresenter *g_presenter = nullptr;

} // namespace

MessagePresenter *messagePresenter()
{
    return g_presenter ? g_presenter : &g_refusing;
}

void setMessagePresenter(MessagePresenter *presenter)
{
    g_presenter = presenter;
}

MessageButton showMessage(const MessageRequest &request)
{
    return messagePresenter()->present(request);
}

} // namespace vk
