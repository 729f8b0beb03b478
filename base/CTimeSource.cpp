/*
 * Chooses the clock: the installed source if there is one, otherwise a single real clock built on
 * first use.
 */
#include "base/CTimeSource.h"

#include "base/CRealTimeSource.h"

namespace {
CTimeSource* g_installed = nullptr;
}

CTimeSource& CTimeSource::current()
{
    static CRealTimeSource real;
    return g_installed ? *g_installed : real;
}

void CTimeSource::install(CTimeSource* source)
{
    g_installed = source;
}
