#pragma once
// Where the running program finds itself and the pictures it ships with. The
// program lies in a folder "bin" whose parent also holds the folder
// "Resources": in the build tree as in an installation.

#include "framework/app/FolderItem.h"

namespace fw {

// The item of the running executable file; nil when the system does not say.
Ref<FolderItem> ExecutableItem();

// Makes ExecutableItem answer the given item (nil included) instead of the
// real executable, until ResetExecutableItemForTesting.
void SetExecutableItemForTesting(Ref<FolderItem> item);
void ResetExecutableItemForTesting();

// The child "Resources" of the parent of the executable's folder, whether or
// not it exists. Raises NilObjectException when the executable's item, its
// folder or that folder's parent is nil.
Ref<FolderItem> GetApplicationBundleResources_();

}  // namespace fw
