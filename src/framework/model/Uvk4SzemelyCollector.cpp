/*
 * Empties, tests and renders the two person records. The organisation record nests an address for
 * its seat and a person record for its representative, so clearing it, testing it and turning it
 * into text call the same operations on those parts. Addresses without content are skipped
 * throughout.
 */
#include "framework/model/Uvk4SzemelyCollector.h"

#include <QStringList>

void TTSzemély::Clear()
{
    Név.clear();
    Címek.clear();
}

void TTSzemély::AddCím(const TCím &Cím)
{
    Címek.append(Cím);
}

bool TTSzemély::IsEmpty() const
{
    if (!Név.isEmpty())
        return false;
    for (const TCím &cím : Címek)
        if (!cím.IsEmpty())
            return false;
    return true;
}

QString TTSzemély::AsString() const
{
    QString result = Név;
    // Addresses are dropped along with a missing name, so this text can be empty while IsEmpty()
    // is false.
    if (result.isEmpty())
        return result;
    for (const TCím &cím : Címek)
        if (!cím.IsEmpty())
            result += QStringLiteral("; ") + cím.AsString();
    return result;
}

QString TTSzemély::CímekAsString() const
{
    QStringList lines;
    for (const TCím &cím : Címek)
        if (!cím.IsEmpty())
            lines.append(cím.AsString());
    return lines.join(QStringLiteral("\r\n"));
}

void TNTSzemély::Clear()
{
    Elnevezés.clear();
    NyilvántartásiSzám.clear();
    Cégjegyzékszám.clear();
    Székhely.Clear();
    KépviseletreJogosult.Clear();
}

bool TNTSzemély::IsEmpty() const
{
    return Elnevezés.isEmpty() && NyilvántartásiSzám.isEmpty() && Cégjegyzékszám.isEmpty() && Székhely.IsEmpty()
           && KépviseletreJogosult.IsEmpty();
}

QString TNTSzemély::AsString() const
{
    QString result = Elnevezés;
    if (result.isEmpty())
        return result;
    if (!NyilvántartásiSzám.isEmpty())
        result += QStringLiteral("; ny. sz.: ") + NyilvántartásiSzám;
    if (!Cégjegyzékszám.isEmpty())
        result += QStringLiteral("; cjsz.: ") + Cégjegyzékszám;
    if (!Székhely.IsEmpty())
        result += QStringLiteral("; ") + Székhely.AsString();
    // The name is tested instead of IsEmpty(): a representative with addresses alone renders as an
    // empty text, which would leave the label standing with nothing after it.
    if (!KépviseletreJogosult.Név.isEmpty())
        result += QStringLiteral("; képv.: ") + KépviseletreJogosult.AsString();
    return result;
}
