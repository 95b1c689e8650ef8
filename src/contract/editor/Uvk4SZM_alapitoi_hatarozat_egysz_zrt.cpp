/*
 * Selects its fixed text by passing one identifier to the base.
 */
#include "Uvk4SZM_alapitoi_hatarozat_egysz_zrt.h"

TvkSZM_alapitoi_hatarozat_egysz_zrt::TvkSZM_alapitoi_hatarozat_egysz_zrt(QWidget *Parent) : TvkSZMFixedTextStripe(ftAlapitoiHatarozatEgyszZrt, Parent) {}
