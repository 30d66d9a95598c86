#pragma once

#include "forms/TF_Erro.h"
#include "platform/db/Erro.h"
