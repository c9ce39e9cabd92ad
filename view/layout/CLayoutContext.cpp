// The paragraph layout's working record (see CLayoutContext.h).
#include "view/layout/CLayoutContext.h"

#include "view/layout/CParaMetrics.h"

CLayoutContext::CLayoutContext() = default;
CLayoutContext::~CLayoutContext() = default;
