#pragma once

// The share rows: count, nominal value and currency of shares or bonds with
// the total in words (TvkReszveny), and a share's kind, class, series and
// name around such a row (TvkReszvenyX). Both bind in SetNodeHandler.

#include "framework/widgets/Uvk4Stripe.h"

#include <QString>

#include <optional>

class TvkEdit;
class TvkLabel;
class TvkMemo;
class TvkNumEdit;

// The exact product of a count and a nominal value ("1000.5" or "1000,5")
// read from their leading digits; nothing when it is not a whole number or
// lies beyond the 64-bit range. An empty count or value counts as 0.
std::optional<qint64> ShareTotal(const QString &Count, const QString &NominalValue);

class TvkReszveny : public TvkStripe
{
    VK_STRIPE_CLASS(TvkReszveny)
public:
    explicit TvkReszveny(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;

    TvkNumEdit *edDarabszám = nullptr;
    TvkNumEdit *edNévérték = nullptr;
    TvkEdit *edPénznem = nullptr;
    TvkMemo *mmSzövegesen = nullptr;

private:
    void UpdateWords();
    bool FBinding = false;
};

class TvkReszvenyX : public TvkStripe
{
    VK_STRIPE_CLASS(TvkReszvenyX)
public:
    explicit TvkReszvenyX(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;

    TvkEdit *edRészvényfajta = nullptr;
    TvkEdit *edRészvényosztály = nullptr;
    TvkEdit *edSorozatszám = nullptr;
    TvkReszveny *vkReszveny = nullptr;
    TvkEdit *edMegnevezés = nullptr;
};
