// The whole modelling kit, for the source files of models.
#pragma once

#include "art/kit/models.h"
#include "art/kit/palette.h"
#include "art/kit/shape.h"
#include "art/kit/solids.h"
