/*
 * Defines the program's entry point, which has wxWidgets create and run OrvaneApp.
 */
#include "app/app.h"

wxIMPLEMENT_APP(OrvaneApp);
