/*
 * Selects ftTarsasagMegszuneseZrt as the text; nothing is added to the base.
 */
#include "Uvk4SZM_tarsasag_megszunese_zrt.h"

TvkSZM_tarsasag_megszunese_zrt::TvkSZM_tarsasag_megszunese_zrt(QWidget *Parent) : TvkSZMFixedTextStripe(ftTarsasagMegszuneseZrt, Parent) {}
