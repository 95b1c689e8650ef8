#pragma once

// The assets of a Bt and a Kkt: the amount needed for operating the company,
// split into cash and non-cash parts, each in figures and in words, and the
// non-cash items listed one per row.

#include "Uvk4RepeatStripe.h"

class TvkEdit;
class TvkLabel;
class TvkMemo;
class TvkNumEdit;
class TvkRepeatStripeContainer;

namespace Uvk4SZM {
class TAlrovat_Hozzájárulás;
class TTársaságVagyona;
} // namespace Uvk4SZM

// One non-cash item: its name and value.
class TvkSZMRS_tarsasag_vagyona_kkt_bt : public TvkRepeatStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_tarsasag_vagyona_kkt_bt)
public:
    explicit TvkSZMRS_tarsasag_vagyona_kkt_bt(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;

    TvkMemo *vkMemo1 = nullptr;
    TvkNumEdit *vkNumEdit1 = nullptr;

private:
    Uvk4SZM::TAlrovat_Hozzájárulás *FEntry = nullptr;
};

struct TSZMVagyonaTexts;

class TvkSZMTarsasagVagyonaChapterBase : public TvkStripe
{
    Q_OBJECT
public:
    TvkSZMTarsasagVagyonaChapterBase(const TSZMVagyonaTexts &Texts, QWidget *Parent);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;

    Uvk4SZM::TTársaságVagyona *TársaságVagyona() const { return FHandler; }

    // The whole, the cash and the non-cash amount: figures and words.
    TvkNumEdit *Figures[3] = {};
    TvkEdit *Words[3] = {};
    TvkRepeatStripeContainer *vkRepeatStripeContainer1 = nullptr;

private:
    void Bind(bool On);
    void FiguresChanged(vk::Object *Sender);

    Uvk4SZM::TTársaságVagyona *FHandler = nullptr;
    bool FAssigned = false;
};

class TvkSZM_tarsasag_vagyona_bt : public TvkSZMTarsasagVagyonaChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_tarsasag_vagyona_bt)
public:
    explicit TvkSZM_tarsasag_vagyona_bt(QWidget *Parent = nullptr);
};

class TvkSZM_tarsasag_vagyona_kkt : public TvkSZMTarsasagVagyonaChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_tarsasag_vagyona_kkt)
public:
    explicit TvkSZM_tarsasag_vagyona_kkt(QWidget *Parent = nullptr);
};
