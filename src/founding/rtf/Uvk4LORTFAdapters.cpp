/*
 * Fills the adapters once, in their constructors: each wraps the handler itself and the child
 * handlers its fields point to at that moment. A child assigned to the handler later is not seen
 * by an adapter that already exists.
 */
#include "founding/rtf/Uvk4LORTFAdapters.h"

using namespace Uvk4LOXML;

namespace Uvk4LORTF {

namespace {
// Without a handler the result is null, which TLORtfNode reads as empty, so most fields need no
// test of their own.
template <class T, class F>
TvkNodeHandler *Field(T *Handler, F T::*Member)
{
    return Handler ? Handler->*Member : nullptr;
}
} // namespace

TLORtfMoney::TLORtfMoney(TMoneyType *Handler)
    : FSelf(Handler), FSzámmal(Field(Handler, &TMoneyType::Számmal)), FBetűvel(Field(Handler, &TMoneyType::Betűvel)),
      FPénznem(Field(Handler, &TMoneyType::Pénznem))
{
}

TLORtfNumber::TLORtfNumber(TNumber *Handler)
    : FSelf(Handler), FSzámmal(Field(Handler, &TNumber::Számmal)), FBetűvel(Field(Handler, &TNumber::Betűvel))
{
}

TLORtfPerson::TLORtfPerson(TTermészetesSzemély *Handler)
    : FSelf(Handler), FNév(Field(Handler, &TTermészetesSzemély::Név))
{
}

TLORtfAddress::TLORtfAddress(TTagoltCím *Handler) : FSelf(Handler), FTagoltCím(Field(Handler, &TTagoltCím::TagoltCím))
{
}

// The seat and the representative bypass Field, since their adapters need the concrete handler
// type that Field gives up.
TLORtfFirm::TLORtfFirm(TCégmutató *Handler)
    : FSelf(Handler), FElnevezés(Field(Handler, &TCégmutató::Elnevezés)),
      FNyilvántartásiSzám(Field(Handler, &TCégmutató::NyilvántartásiSzám)),
      FCégjegyzékszám(Field(Handler, &TCégmutató::Cégjegyzékszám)),
      FSzékhely(Handler ? Handler->Székhely : nullptr),
      FKépviseletreJogosult(Handler ? Handler->KépviseletreJogosult : nullptr)
{
}

TLORtfKelt::TLORtfKelt(TKelt *Handler)
    : FSelf(Handler), FHely(Field(Handler, &TKelt::Hely)), FDátum(Field(Handler, &TKelt::Dátum))
{
}

} // namespace Uvk4LORTF
