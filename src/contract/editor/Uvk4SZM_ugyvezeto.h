/*
 * Declares the editor stripes for a company's officers: rows that each stand for one person, and
 * chapters that hold such rows in a container. A row or chapter is handed its model node through
 * SetNodeHandler, and AssignControls is the step that ties its widgets to the model.
 * TSZMTermControls is embedded in the three row classes and in the board chapter, so the term and
 * relationship widgets are described in one place. The concrete chapter classes declare nothing
 * but a constructor; what differs between company forms goes to the base constructors as
 * arguments.
 */
#pragma once

// The executive officers: the managing directors of the Kft forms and the Ec,
// the board of directors and the chief executive of the Zrt forms, each with
// the term of office and the legal relationship in which the officer works.

#include "Uvk4RepeatStripe.h"

class QPushButton;
class TvkCheckText;
class TvkCheckTextGroup;
class TvkEdit;
class TvkInfo;
class TvkLabel;
class TvkRepeatStripeContainer;
class TvkSZM_Address_field;
class TvkSZM_nev_cim;

namespace Uvk4SZM {
class TAlrovat_IgazgatóságTagok;
class TAlrovat_TársaságÜgyvezetője;
class TIgazgatóságVezérigazgató;
class TMegbízásIdeje;
class TSzemélymutató;
} // namespace Uvk4SZM

// The term of office, its dates and the relationship, as one block of controls.
struct TSZMTermControls
{
    // Every pointer starts null, so a control that was not built stays null and code using the
    // block has to allow for that.
    TvkCheckTextGroup *Term = nullptr;
    TvkCheckText *Határozott = nullptr;
    TvkCheckText *Határozatlan = nullptr;
    TvkEdit *Kezdete = nullptr;
    TvkEdit *Vége = nullptr;
    TvkCheckTextGroup *Relationship = nullptr; // none in the one-member Zrt's chief executive
    TvkCheckText *Megbízási = nullptr;
    TvkCheckText *Munkaviszony = nullptr;
    // Term and relationship come in as separate arguments, which lets the term be bound where
    // there is no relationship group. On tells connecting from releasing.
    void Bind(Uvk4SZM::TMegbízásIdeje *Ideje, IvkXMLHandlerComponent *Módja, bool On);
};

class TvkSZMRS_ugyvezeto_kft : public TvkRepeatStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_ugyvezeto_kft)
public:
    explicit TvkSZMRS_ugyvezeto_kft(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    void UpdateSorszám() override;
    void DoEnter() override;
    void Button1Click();

    TvkLabel *lblHeading = nullptr;
    TvkInfo *vkInfo1 = nullptr;
    TvkSZM_nev_cim *vkSZM_nev_cim1 = nullptr;
    QPushButton *Button1 = nullptr;
    TvkEdit *vkEditCégnév = nullptr;
    TvkEdit *vkEditCégjegyzékszám = nullptr;
    TvkSZM_Address_field *vkSZM_Address_field1 = nullptr;
    TvkSZM_nev_cim *vkSZM_nev_cim2 = nullptr;
    TSZMTermControls Term;

protected:
    // Same entry type as in the Ec row below, so a change to that model class reaches both rows.
    // Protected here, so a derived row can use it.
    Uvk4SZM::TAlrovat_TársaságÜgyvezetője *FEntry = nullptr;
};

class TvkSZMRS_ugyvezeto_ec : public TvkRepeatStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_ugyvezeto_ec)
public:
    explicit TvkSZMRS_ugyvezeto_ec(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    void DoEnter() override;

    TvkSZM_nev_cim *vkSZM_nev_cim1 = nullptr;
    TSZMTermControls Term;

private:
    Uvk4SZM::TAlrovat_TársaságÜgyvezetője *FEntry = nullptr;
};

class TvkSZMRS_igazgatosag_tagja : public TvkRepeatStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZMRS_igazgatosag_tagja)
public:
    explicit TvkSZMRS_igazgatosag_tagja(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;

    TvkSZM_nev_cim *vkSZM_nev_cim1 = nullptr;
    TSZMTermControls Term;

private:
    Uvk4SZM::TAlrovat_IgazgatóságTagok *FEntry = nullptr;
};

// The managing-director chapters: one container of rows over the list.
class TvkSZMUgyvezetoChapterBase : public TvkStripe
{
    Q_OBJECT
public:
    // Row supplies the row class for the container, so the Kft and Ec chapters can share this
    // base.
    TvkSZMUgyvezetoChapterBase(TvkStripeClass Row, bool Ec, QWidget *Parent);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;

    TvkRepeatStripeContainer *vkRepeatStripeContainer1 = nullptr;
};

class TvkSZM_ugyvezeto_kft : public TvkSZMUgyvezetoChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_ugyvezeto_kft)
public:
    explicit TvkSZM_ugyvezeto_kft(QWidget *Parent = nullptr);
};

class TvkSZM_ugyvezeto_ec : public TvkSZMUgyvezetoChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_ugyvezeto_ec)
public:
    explicit TvkSZM_ugyvezeto_ec(QWidget *Parent = nullptr);
};

// The board and the chief executive.
class TvkSZMIgazgatosagChapterBase : public TvkStripe
{
    Q_OBJECT
public:
    TvkSZMIgazgatosagChapterBase(bool OneMember, QWidget *Parent);
    ~TvkSZMIgazgatosagChapterBase() override;
    // Binds its own fields here.
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;

    TvkCheckTextGroup *vkCheckTextGroup1 = nullptr;
    TvkCheckText *vkCheckText1 = nullptr;
    TvkCheckText *vkCheckText2 = nullptr;
    TvkRepeatStripeContainer *vkRepeatStripeContainer1 = nullptr;
    // The chief executive is a single person and gets one fixed block in the chapter, while the
    // board members are rows in the container.
    TvkSZM_nev_cim *vkSZM_nev_cim1 = nullptr;
    TSZMTermControls Term;

private:
    // Private counterpart to the binding done in SetNodeHandler. Unlike the rows above, this class
    // declares no UnassignControls, so a field newly bound there needs its release here.
    void Unbind();
    bool FOneMember;
    // Null until a node has been set, so test it before use.
    Uvk4SZM::TIgazgatóságVezérigazgató *FHandler = nullptr;
};

class TvkSZM_igazgatosag_vezerigazgato_zrt : public TvkSZMIgazgatosagChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_igazgatosag_vezerigazgato_zrt)
public:
    explicit TvkSZM_igazgatosag_vezerigazgato_zrt(QWidget *Parent = nullptr);
};

class TvkSZM_igazgatosag_vezerigazgato_egysz_zrt : public TvkSZMIgazgatosagChapterBase
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_igazgatosag_vezerigazgato_egysz_zrt)
public:
    explicit TvkSZM_igazgatosag_vezerigazgato_egysz_zrt(QWidget *Parent = nullptr);
};
