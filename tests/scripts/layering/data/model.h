// A library of the data layer.
#pragma once
