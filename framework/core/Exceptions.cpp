/*
 * Rethrows a captured exception to read its message; a null pointer or non-standard exception gets
 * the fixed text.
 */
#include "framework/core/Exceptions.h"

namespace fw {

std::string DescribeException(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
    }
    return "an exception of unknown type";
}

}  // namespace fw
