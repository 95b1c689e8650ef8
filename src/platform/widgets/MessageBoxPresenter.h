#pragma once

#include "platform/MessagePresenter.h"

class QWidget;

namespace vk {

// Message boxes as real dialogs.
class MessageBoxPresenter final : public MessagePresenter
{
public:
    MessageButton present(const MessageRequest &request) override;
};

} // namespace vk
