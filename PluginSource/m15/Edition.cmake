# Edition m15: the plug-ins it builds (<family>-m15, each from its folder
# here) and the namespace stem of their classes. Its prefilter is
# CommonSource/FilterFrame/m15.
zor_edition(NAME m15 NAMESPACE_STEM ZOR
            PLUGINS Features Account Watermark ImageOptions)
