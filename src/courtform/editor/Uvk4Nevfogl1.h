#pragma once

// The pages of a name reservation: the names to reserve, in order of
// preference (no preference may stay empty before a filled one), and the fee.

#include "framework/widgets/Uvk4Section.h"

#include <array>

class TvkMemo;
class TvkNumEdit;
class TvkStatusThumbnail;

inline constexpr char16_t SElnevezésÜresenMaradt[] = u"Az elnevezés üresen maradt.";

class TvkNevfogl1 : public TvkSection
{
    VK_STRIPE_CLASS(TvkNevfogl1)
public:
    explicit TvkNevfogl1(QWidget *Parent = nullptr);
    void AssignControls() override;

    // A preference is mandatory while any later one is filled.
    void ApplyPreferenceRule();

    std::array<IvkXMLHandlerComponent *, 5> Névfoglalás{};
    std::array<IvkXMLHandlerComponent *, 5> Név{};
    std::array<IvkXMLHandlerComponent *, 5> RövidNév{};
    std::array<TvkStatusThumbnail *, 5> vkThumbnails{};
    std::array<TvkMemo *, 5> vkNév{};
    std::array<TvkMemo *, 5> vkRövidNév{};

private:
    void MemoChanged(vk::Object *Sender);
};

class TvkAdatlap4N : public TvkSection
{
    VK_STRIPE_CLASS(TvkAdatlap4N)
public:
    explicit TvkAdatlap4N(QWidget *Parent = nullptr);
    void AssignControls() override;

    TvkNumEdit *vkIlleték = nullptr;
};
