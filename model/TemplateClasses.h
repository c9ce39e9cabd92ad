// Enters every persistent class of the template model in the archive's
// class registry, so that loading can make objects of them by stored name.
// Safe to call any number of times; the template root calls it.
#pragma once

void RegisterTemplateClasses();
