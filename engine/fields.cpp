#include "engine/fields.h"

#include <cmath>

namespace lf {

double FieldRef::get() const {
    switch (kind_) {
        case Kind::Real:
            return *static_cast<double*>(ptr_);
        case Kind::Integer:
            return *static_cast<int*>(ptr_);
        case Kind::Boolean:
            return *static_cast<bool*>(ptr_) ? 1.0 : 0.0;
    }
    return 0;
}

void FieldRef::set(double value) const {
    switch (kind_) {
        case Kind::Real:
            *static_cast<double*>(ptr_) = value;
            break;
        case Kind::Integer:
            *static_cast<int*>(ptr_) = static_cast<int>(std::lround(value));
            break;
        case Kind::Boolean:
            *static_cast<bool*>(ptr_) = value >= 0.5;
            break;
    }
}

}  // namespace lf
