/*
 * Caches into the caller's reference: a held picture returns at once, and only a successful open
 * leaves one stored.
 */
#include "shell/ResourcePicture.h"

#include "framework/app/ApplicationBundle.h"
#include "framework/core/Exceptions.h"

fw::Ref<fw::Picture> LoadResourcePicture(fw::Ref<fw::Picture>& pic, std::string_view fileName) {
    if (pic) return pic;
    const fw::Ref<fw::FolderItem> resources = fw::GetApplicationBundleResources_();
    if (!resources) return pic;
    const fw::Ref<fw::FolderItem> file = resources->Child(fileName);
    pic = fw::Deref(file).OpenAsPicture();
    return pic;
}
