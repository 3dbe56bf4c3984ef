# Edition k15: the plug-ins it builds (<family>-k15, each from its folder
# here) and the namespace stem of their classes. Its prefilter is
# CommonSource/FilterFrame/k15.
zor_edition(NAME k15 NAMESPACE_STEM TRQ
            PLUGINS Features Account ImageOptions)
