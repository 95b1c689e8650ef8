#pragma once

// The opening stripes of the contract templates: the decree annex line, the
// title of the sample, the document kind and the opening sentence. The two Kft
// forms have fixed texts; the other forms share one stripe filled from the
// embedded text "Uvk4SZM_Szerzodesminta_kezdete" by company form.

#include "USZMChapterStripes.h"

#include <QStringList>

class TvkLabel;

inline constexpr char16_t SSzerződésmintaKezdeteResource[] = u"Uvk4SZM_Szerzodesminta_kezdete";

// The resource's lines, empty ones kept (a Kft form has no title line).
QStringList SzerződésmintaKezdeteLines();

class TvkSzerzodesmintaKezdeteKft : public TvkStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSzerzodesmintaKezdeteKft)
public:
    explicit TvkSzerzodesmintaKezdeteKft(QWidget *Parent = nullptr);
    QList<TvkLabel *> Labels;
};

class TvkSzerzodesmintaKezdeteEgyszKft : public TvkStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSzerzodesmintaKezdeteEgyszKft)
public:
    explicit TvkSzerzodesmintaKezdeteEgyszKft(QWidget *Parent = nullptr);
    QList<TvkLabel *> Labels;
};

class TvkSSzerzodesmintaKezdete : public TvkStripe, public IvkSZMOpeningStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSSzerzodesmintaKezdete)
public:
    explicit TvkSSzerzodesmintaKezdete(QWidget *Parent = nullptr);
    // Fills the three labels with the company form's lines.
    void SetMode(TvkSZMType Type) override;

    TvkLabel *vkLabel1 = nullptr;
    TvkLabel *vkLabel2 = nullptr;
    TvkLabel *vkLabel3 = nullptr;
};
