#pragma once

// The general-data pages of rovats 1 to 11: company form, name, short and
// foreign names, seat, sites, branches, founding-document date, activities,
// end of a fixed term and subscribed capital. Bound by element name, adapted
// to the request kind on their one binding, never pooled.

#include "courtform/editor/Uvk4RovatPage.h"

#include <span>

class TTEAORFiller;
class TvkTEAOR;

// The ISO 639-1 languages of a foreign name: "angol [en]" offered, "en" written.
std::span<const char16_t *const> ForeignNameLanguages();

class TvkAlt1 : public TvkRovatPage
{
    VK_STRIPE_CLASS(TvkAlt1)
public:
    explicit TvkAlt1(QWidget *Parent = nullptr);
    void AssignControls() override;
    TvkXMLLabel *lblCégforma = nullptr;
};

class TvkAlt2 : public TvkRovatPage
{
    VK_STRIPE_CLASS(TvkAlt2)
public:
    explicit TvkAlt2(QWidget *Parent = nullptr);
};

class TvkAlt3 : public TvkRovatPage
{
    VK_STRIPE_CLASS(TvkAlt3)
public:
    explicit TvkAlt3(QWidget *Parent = nullptr);
};

class TvkAlt4 : public TvkRovatPage
{
    VK_STRIPE_CLASS(TvkAlt4)
public:
    explicit TvkAlt4(QWidget *Parent = nullptr);
    TvkEditWithList *edNyelv = nullptr;
};

class TvkAlt5 : public TvkRovatPage
{
    VK_STRIPE_CLASS(TvkAlt5)
public:
    explicit TvkAlt5(QWidget *Parent = nullptr);
    TvkAddress *vkAddress = nullptr;

protected:
    void AfterBinding(IvkXMLHandlerComponent *Entry, TDocumentType Kind) override;
};

class TvkAlt6 : public TvkRovatPage
{
    VK_STRIPE_CLASS(TvkAlt6)
public:
    explicit TvkAlt6(QWidget *Parent = nullptr);
    TvkAddress *vkAddress = nullptr;
};

class TvkAlt7 : public TvkRovatPage
{
    VK_STRIPE_CLASS(TvkAlt7)
public:
    explicit TvkAlt7(QWidget *Parent = nullptr);
    TvkAddress *vkAddress = nullptr;
};

class TvkAlt8 : public TvkRovatPage
{
    VK_STRIPE_CLASS(TvkAlt8)
public:
    explicit TvkAlt8(QWidget *Parent = nullptr);
    TvkLabel *lblKelte = nullptr;
    TvkDate *vkDate = nullptr;

protected:
    void AfterBinding(IvkXMLHandlerComponent *Entry, TDocumentType Kind) override;

private:
    void DateCheckboxClick(vk::Object *Sender);
};

class TvkAlt9 : public TvkRovatPage
{
    VK_STRIPE_CLASS(TvkAlt9)
public:
    explicit TvkAlt9(QWidget *Parent = nullptr);
    void AssignControls() override;
    TvkTEAOR *vkTEAOR = nullptr;
    TvkMemo *vkMemo = nullptr;
    TTEAORFiller *Filler = nullptr;

protected:
    explicit TvkAlt9(const QString &Title, QWidget *Parent);
};

// The main activity: the fixed first entry of rovat 9, never continued.
class TvkAlt9Fixed : public TvkAlt9
{
    VK_STRIPE_CLASS(TvkAlt9Fixed)
public:
    explicit TvkAlt9Fixed(QWidget *Parent = nullptr);
};

class TvkAlt10 : public TvkRovatPage
{
    VK_STRIPE_CLASS(TvkAlt10)
public:
    explicit TvkAlt10(QWidget *Parent = nullptr);
};

class TvkAlt11 : public TvkRovatPage
{
    VK_STRIPE_CLASS(TvkAlt11)
public:
    explicit TvkAlt11(QWidget *Parent = nullptr);
};
