// A paragraph's layout in a further repetition (see CCyclicParagraph.h).
#include "view/layout/CCyclicParagraph.h"

const platform::PersistentClass CCyclicParagraph::persistentClass = {"CCyclicParagraph", 0, nullptr};

CCyclicParagraph::CCyclicParagraph(CDocLayout& root, CcsiParagraph* paragraph) : CParaLayout(root, paragraph) {}
