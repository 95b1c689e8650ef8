#pragma once

// The office of a representative: one executive office (a box each, or
// "egyéb:" with its name) or one other office (a radio button each, or
// "egyéb:" with its name). All fifteen choices are one group, so at most one
// office is chosen; two hidden edits carry the choice to "VezetőTisztségviselő"
// and "Tisztségviselő" of the bound "Tisztség".

#include "framework/widgets/Uvk4Stripe.h"
#include "courtform/model/Uvk4XMLElementTypes.h"

#include <QList>

class TCRBase;
class TvkCheckBox;
class TvkEdit;
class TvkLabel;
class TvkRadioButton;
class TvkRadioButtonGroup;


class TvkTisztseg : public TvkStripe
{
    VK_STRIPE_CLASS(TvkTisztseg)
public:
    explicit TvkTisztseg(QWidget *Parent = nullptr);
    ~TvkTisztseg() override;

    // Binds to a "Tisztség" handler, or unbinds with nil.
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;

    Uvk4XMLGenerator::TTisztség *GetTisztség() const { return FTisztség; }

    QList<TvkCheckBox *> FVezetőTisztségviselőCbList;
    QList<TvkRadioButton *> FTisztségviselőRbList;
    TvkCheckBox *cbEgyéb1 = nullptr;
    TvkRadioButton *rbEgyéb2 = nullptr;
    TvkEdit *edEgyéb1 = nullptr;
    TvkEdit *edEgyéb2 = nullptr;
    // Hidden, bound to the two children.
    TvkEdit *edVezetőTisztségviselő = nullptr;
    TvkEdit *edTisztségviselő = nullptr;
    TvkRadioButtonGroup *Group = nullptr;

private:
    void ReadOffice(const QList<TCRBase *> &Members, TCRBase *Other, TvkEdit *OtherEdit, TvkEdit *Hidden);
    void WriteOffice(const QList<TCRBase *> &Members, TCRBase *Other, TvkEdit *OtherEdit, TvkEdit *Hidden);
    void WriteBack();
    void ShowErrors();
    void UpdateOtherEdits();
    void Unbind();
    QList<TCRBase *> ExecutiveMembers() const;
    QList<TCRBase *> OtherMembers() const;

    Uvk4XMLGenerator::TTisztség *FTisztség = nullptr;
    bool FLoading = false;
};
