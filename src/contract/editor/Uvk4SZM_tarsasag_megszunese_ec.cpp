/*
 * Selects ftTarsasagMegszuneseEc as the text; the base class does the rest.
 */
#include "Uvk4SZM_tarsasag_megszunese_ec.h"

TvkSZM_tarsasag_megszunese_ec::TvkSZM_tarsasag_megszunese_ec(QWidget *Parent) : TvkSZMFixedTextStripe(ftTarsasagMegszuneseEc, Parent) {}
