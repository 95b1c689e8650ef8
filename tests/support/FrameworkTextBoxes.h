#pragma once

// The layout checks' readers for the framework's controls that paint their
// own captions (check boxes and radio buttons of the papers) and for its boxed
// input fields. Only for test programs that link the framework's widgets.

#include "support/LayoutChecks.h"

#include "framework/widgets/Uvk4CRBase.h"
#include "framework/widgets/Uvk4FramedBoxes.h"
#include "framework/widgets/Uvk4SmallCaptions.h"

namespace vktest {

inline std::vector<TextBox> ReadFrameworkTextBox(const QWidget *Widget)
{
    if (const auto *Captions = dynamic_cast<const TvkSmallCaptions *>(Widget)) {
        // Each caption is drawn as a label of its place would be: one line, clipped.
        std::vector<TextBox> Boxes;
        for (const TvkSmallCaptions::TCaption &Caption : Captions->Captions())
            Boxes.push_back({.Text = Caption.Text,
                             .Area = Caption.Area,
                             .Font = Captions->font(),
                             .Flags = int(TvkSmallCaptions::CAlignment)});
        return Boxes;
    }
    if (const auto *Button = dynamic_cast<const TCRBase *>(Widget)) {
        TextBox Box;
        Box.Text = Button->GetCaption();
        Box.Font = Button->font();
        // The caption is drawn one pixel inside its rectangle, centred vertically.
        Box.Area = Button->CaptionRect().adjusted(1, 1, -1, -1);
        Box.Flags = Qt::AlignLeft | Qt::AlignVCenter | (Button->GetWordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine);
        const QRect Column = Button->BoxColumnRect();
        const int Size = Button->GetBoxSize();
        Box.Marker = QRect(Column.left() + (Column.width() - Size) / 2, Column.top() + (Column.height() - Size) / 2,
                           Size, Size);
        if (Box.Text.isEmpty())
            Box.Area = QRect();
        return {Box};
    }
    if (dynamic_cast<const TFramedBoxes *>(Widget))
        return {TextBox{.Area = Widget->rect()}};
    return {};
}

inline TextBoxReaders FrameworkTextBoxReaders()
{
    return {&ReadFrameworkTextBox};
}

} // namespace vktest
