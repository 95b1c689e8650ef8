#pragma once

// Copying an activity of the open court-form request into a contract template
// or founding document: a one-button tool window floating above the focused
// activity input, and the modal picker of "code name" lines it opens.

#include "framework/model/Uvk4TevekenysegiKorCollector.h"

#include "platform/xml/Dom.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

class QPushButton;
class QToolButton;
class TvkEditWithList;

class TvkTEAORToolbar : public QWidget
{
    Q_OBJECT
public:
    explicit TvkTEAORToolbar(QWidget *Parent = nullptr);

    QWidget *ReferenceControl() const { return FReferenceControl; }
    void SetReferenceControl(QWidget *Value) { FReferenceControl = Value; }
    // Right above the reference control, at its left edge; below it where the
    // part of the parent on the screen has no room above.
    void AlignToReferenceControl();

    QToolButton *sbtnLaunchTEAORPicker = nullptr;

protected:
    void closeEvent(QCloseEvent *Event) override;
    void changeEvent(QEvent *Event) override;

private:
    void AlignNow();
    // The button as wide as its caption in its font needs, the toolbar round it.
    void FitCaption();

    QPointer<QWidget> FReferenceControl;
};

class TvkTEAORPicker : public QDialog
{
    Q_OBJECT
public:
    explicit TvkTEAORPicker(QWidget *Parent = nullptr);

    QString Megnevezés() const { return FMegnevezés; }
    QString TEÁOR() const { return FTEÁOR; }
    // The lines offered, in order.
    QStringList Lines() const { return FLines; }

    // Both fillings offer only lines with a code or a name; with none left the
    // list is empty and OK stays disabled.
    void FillListFromTevékenységiKörList(const TTevékenységiKörList &List);
    // The request's activities that the template does not hold yet.
    void FillListFromXML(const vk::xml::Node &RequestRoot, const vk::xml::Node &TemplateRoot);
    // Picks a line as the user does; splits it into code and name.
    void Choose(const QString &Line);

    TvkEditWithList *vkEditWithList1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;

private:
    void SetLines(QList<std::pair<QString, int>> Lines);
    void vkEditWithList1Change();

    QStringList FLines;
    QList<int> FPrefixLengths;
    QString FMegnevezés;
    QString FTEÁOR;
};
