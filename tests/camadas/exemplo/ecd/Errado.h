#pragma once

#include "closing/TF_ApuracaoContabil.h"
#include "sped/EscritorSped.h"
