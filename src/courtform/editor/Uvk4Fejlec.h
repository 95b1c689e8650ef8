#pragma once

// The headers of the three parts of a court-form request: the data sheet
// (TvkFejlec), the general data (TvkFejlecAlt) and the company-form data
// (TvkFejlecCegf). The title follows the request kind.

#include "framework/widgets/Uvk4Section.h"

class TvkLabel;

inline constexpr char16_t SFejlecInitialTitle[] = u"kérelem";
inline constexpr char16_t SFejlecRegistration[] = u"Cégbejegyzési kérelem";
inline constexpr char16_t SFejlecChange[] = u"Változásbejegyzési kérelem";
inline constexpr char16_t SFejlecReservation[] = u"Névfoglalási kérelem";
inline constexpr char16_t SFejlecAltSubTitle[] = u"Általános adatok";
inline constexpr char16_t SFejlecCegfLine[] = u"(cégformától függő adatok)";
inline constexpr char16_t SFejlecCegfInitialSubTitle[] = u"... adatai";

class TvkFejlec : public TvkSection
{
    VK_STRIPE_CLASS(TvkFejlec)
public:
    explicit TvkFejlec(QWidget *Parent = nullptr);

    TDocumentType GetDocumentType() const { return FDocumentType; }
    // A new kind sets the title; the same kind leaves the label alone.
    void SetDocumentType(TDocumentType Value);

    TvkLabel *vkLblTitle = nullptr;

protected:
    TDocumentType FDocumentType = dtNone;
};

class TvkFejlecAlt : public TvkFejlec
{
    VK_STRIPE_CLASS(TvkFejlecAlt)
public:
    explicit TvkFejlecAlt(QWidget *Parent = nullptr);

    TvkLabel *vkLblSubTitle = nullptr;
};

class TvkFejlecCegf : public TvkFejlec
{
    VK_STRIPE_CLASS(TvkFejlecCegf)
public:
    explicit TvkFejlecCegf(QWidget *Parent = nullptr);

    TvkLabel *vkLblLine = nullptr;
    // Replaced by the company form's heading.
    TvkLabel *vkLblSubTitle = nullptr;
};
