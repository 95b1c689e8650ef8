#pragma once

// The opening stripes, one class per company form, built alike: the name of
// the form's contract pattern, the kind of document with "- adatbevitel", the
// state icon of the whole company-form element, and the notice that the
// window is for data entry only (red on light yellow).
//
// The nine classes live in one module: they differ only in their texts.

#include "framework/widgets/Uvk4Stripe.h"

class TvkLabel;
class TvkStatusThumbnail;

inline constexpr char16_t SLOKezdeteInfo[] =
    u"Ez a nyomtatvány kizárólag adatbevitel céljára használható. Ha papírra nyomtatott változat használata "
    u"szükséges, kérjük válassza az 'Exportálás -> PDF szerződésminta előállítása' menüpontot és az eredményül "
    u"kapott dokumentumot nyomtassa ki!";
inline constexpr TColor CLOInfoBackground = 0xE0FFFF; // red FF, green FF, blue E0

class TvkLOKezdete : public TvkStripe
{
public:
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TvkLabel *vklblMinta = nullptr;
    // vklblSzerzodes, or vklblOkirat in the one-member Kft and Zrt.
    TvkLabel *vklblSecond = nullptr;
    TvkStatusThumbnail *vkStatusThumbnail = nullptr;
    TvkLabel *vklblInfo = nullptr;

protected:
    TvkLOKezdete(QWidget *Parent, const char16_t *Minta, const char16_t *Second, const char *SecondName);
};

#define VK_LO_KEZDETE(Cls)                                                                                        \
    class Cls : public TvkLOKezdete                                                                               \
    {                                                                                                             \
        VK_STRIPE_CLASS(Cls)                                                                                      \
    public:                                                                                                       \
        explicit Cls(QWidget *Parent = nullptr);                                                                  \
    };

VK_LO_KEZDETE(TvkLOTarsasagiSzerzodesKezdeteBt)
VK_LO_KEZDETE(TvkLOTarsasagiSzerzodesKezdeteKft)
VK_LO_KEZDETE(TvkAlapitoOkiratKezdeteEgyszKft)
VK_LO_KEZDETE(TvkLOAlapszabalyKezdeteZrt)
VK_LO_KEZDETE(TvkAlapszabalyKezdeteEgyszZrt)
VK_LO_KEZDETE(TvkLOTarsasagiSzerzodesKezdeteKkt)
VK_LO_KEZDETE(TvkLOAlapitoOkiratKezdeteEc)
VK_LO_KEZDETE(TvkLOAlapitoOkiratKezdeteVhi)
VK_LO_KEZDETE(TvkLOAlapitoOkiratKezdeteEvhi)

#undef VK_LO_KEZDETE
