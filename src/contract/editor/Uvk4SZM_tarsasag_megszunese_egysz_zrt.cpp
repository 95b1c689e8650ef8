/*
 * Selects ftTarsasagMegszuneseEgyszZrt, separate from the text of the ordinary Zrt.
 */
#include "Uvk4SZM_tarsasag_megszunese_egysz_zrt.h"

TvkSZM_tarsasag_megszunese_egysz_zrt::TvkSZM_tarsasag_megszunese_egysz_zrt(QWidget *Parent) : TvkSZMFixedTextStripe(ftTarsasagMegszuneseEgyszZrt, Parent) {}
