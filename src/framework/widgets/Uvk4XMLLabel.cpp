#include "Uvk4XMLLabel.h"

TvkXMLLabel::TvkXMLLabel(QWidget *Parent) : TvkLabel(Parent) {}

TvkXMLLabel::~TvkXMLLabel()
{
    // The bound handler drops this label while it is still whole.
    destroying();
}
